/*
 * Builds the whole property list as one string in memory and leaves saving it to the caller. Small
 * helpers turn points and rectangles into brace text and wrap them as key and string pairs.
 * write() sorts the frames, emits one dict per frame and closes with the metadata. Frame numbers
 * go out exactly as given, so packing and trimming must be finished before the call.
 */
#include "AtlasPlistWriter.h"

#include <algorithm>

#include "XmlText.h"

namespace art {

namespace {

std::string point(int x, int y) {
    return "{" + std::to_string(x) + "," + std::to_string(y) + "}";
}
// Nests two points, position then size: a 30x16 rectangle at (2, 4) becomes "{{2,4},{30,16}}".
std::string rect(const PixelRect& r) {
    return "{" + point(r.x, r.y) + "," + point(r.width, r.height) + "}";
}

void keyString(std::string& out, const char* indent, const std::string& key,
               const std::string& value) {
    // The brackets make the std::string first; without them this would add two char pointers,
    // which does not compile.
    out += indent + ("<key>" + escapeXml(key) + "</key>\n");
    out += indent + ("<string>" + escapeXml(value) + "</string>\n");
}

}  // namespace

std::string AtlasPlistWriter::write(const std::string& textureFileName, PixelSize sheetSize,
                                    std::vector<SheetFrame> frames) {
    // `frames` is passed by value, so sorting it leaves the caller's list in its own order.
    std::sort(frames.begin(), frames.end(),
              [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    const char* in3 = "            ";
    const char* in4 = "                ";
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n"
        "    <dict>\n"
        "        <key>frames</key>\n"
        "        <dict>\n";
    for (const SheetFrame& f : frames) {
        out += std::string(in3) + "<key>" + escapeXml(f.name) + "</key>\n";
        out += std::string(in3) + "<dict>\n";
        keyString(out, in4, "frame", rect(f.rect));
        keyString(out, in4, "offset", point(f.offsetX, f.offsetY));
        // Written by hand because the value is a boolean element, while keyString() wraps every
        // value in <string>.
        out += std::string(in4) + "<key>rotated</key>\n";
        out += std::string(in4) + "<false/>\n";
        keyString(out, in4, "sourceColorRect", rect(f.sourceColorRect));
        keyString(out, in4, "sourceSize", point(f.sourceSize.width, f.sourceSize.height));
        out += std::string(in3) + "</dict>\n";
    }
    out +=
        "        </dict>\n"
        "        <key>metadata</key>\n"
        "        <dict>\n"
        "            <key>format</key>\n"
        "            <integer>2</integer>\n";
    keyString(out, in3, "size", point(sheetSize.width, sheetSize.height));
    keyString(out, in3, "textureFileName", textureFileName);
    out +=
        "        </dict>\n"
        "    </dict>\n"
        "</plist>\n";
    return out;
}

}  // namespace art
