/*
 * Reads sprite sheets from nested elements into a map of sheet name to frames, each frame parsed
 * from comma-separated numbers. The walk treats group elements as sheets and other elements as
 * frames of the current sheet. Lookups return copies, and loading adds to the sheets already held
 * until clear().
 */
#include "SpriteSheetManager.h"

#include <cstdlib>

#include "XMLReader.h"

namespace {

// Decimal integer conversion as atoi does it, without its overflow behaviour.
int toInt(const std::string& digits) {
    long long v = std::strtoll(digits.c_str(), nullptr, 10);
    // Out-of-range values stop at the nearest int limit: "3000000000" becomes 2147483647.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
}

void walk(xmlNode* first, std::string currentSheet,
          std::map<std::string, SpriteSheetManager::Sheet>& out, int depth) {
    if (depth > 256) return;
    for (xmlNode* e = first; e; e = e->next) {
        if (e->type != XML_ELEMENT_NODE) continue;
        std::string name = reinterpret_cast<const char*>(e->name);
        if (name != "SpriteSheets") {
            if (XMLReader::isGroupElement(e)) {
                out[name];
                // currentSheet is a copy per level: later siblings and children see the change,
                // the parent level does not.
                currentSheet = name;
            } else {
                out[currentSheet][name] = SpriteFrameData::parse(XMLReader::firstChildText(e));
            }
        }
        walk(e->children, currentSheet, out, depth + 1);
    }
}

}  // namespace

SpriteFrameData SpriteFrameData::parse(const std::string& text) {
    SpriteFrameData d;
    // Slot 4 is null because extra is a float and is set separately.
    int* ints[] = {&d.x,    &d.y,           &d.width,        &d.height,
                   nullptr, &d.sourceWidth, &d.sourceHeight, &d.offsetX};
    size_t field = 0;
    std::string buffer;
    for (char ch : text) {
        if (ch != ',') {
            buffer += ch;
            continue;
        }
        if (field < 8) {
            if (field == 4)
                d.extra = static_cast<float>(toInt(buffer));
            else
                *ints[field] = toInt(buffer);
        }
        ++field;
        buffer.clear();
    }
    // The text after the last comma goes to offsetY whatever its position: "1,2,3,4,0,5,6,7,8"
    // gives 8, while "10,20" sets x to 10 and offsetY to 20.
    d.offsetY = toInt(buffer);
    return d;
}

std::map<std::string, SpriteSheetManager::Sheet>& SpriteSheetManager::sheets() {
    static std::map<std::string, Sheet> catalogue;
    return catalogue;
}

void SpriteSheetManager::read(xmlNode* root) {
    walk(root, "", sheets(), 0);
}

void SpriteSheetManager::initSprites() {
    XMLReader::openFile("SpriteSheets.xml", read);
}

void SpriteSheetManager::loadSheets(const std::string& text, const std::string& name) {
    XMLReader::parseText(text, name, read);
}

std::vector<SpriteFrameData> SpriteSheetManager::getSprites(const std::string& sheet) {
    std::vector<SpriteFrameData> frames;
    // An unknown sheet gives an empty list and leaves an empty entry behind.
    for (const auto& [name, data] : sheets()[sheet]) frames.push_back(data);
    return frames;
}

SpriteFrameData SpriteSheetManager::getSpriteFrameData(const std::string& sheet,
                                                       const std::string& frame) {
    return sheets()[sheet][frame];
}

void SpriteSheetManager::clear() {
    sheets().clear();
}
