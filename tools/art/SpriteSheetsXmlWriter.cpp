/*
 * Turns frames into XML text in two stages: one call per sheet makes an indented element, and a
 * final call joins those elements under the root. Names go into the tags unescaped, and both
 * stages only return strings.
 */
#include "SpriteSheetsXmlWriter.h"

#include <algorithm>

namespace art {

std::string SpriteSheetsXmlWriter::sheetElement(const std::string& textureFileName,
                                                std::vector<SheetFrame> frames) {
    std::sort(frames.begin(), frames.end(),
              [](const SheetFrame& a, const SheetFrame& b) { return a.name < b.name; });
    // The reader tells a sheet from a frame by the line break right after the opening tag.
    std::string out = "    <" + textureFileName + ">\n";
    for (const SheetFrame& f : frames) {
        // The order is the format, since the values carry no labels: a 30x40 rect at 10,20 from a
        // 50x60 source with offset 1,-2 gives "10,20,30,40,0,50,60,1,-2".
        int values[] = {f.rect.x, f.rect.y,           f.rect.width,        f.rect.height,
                        0,        f.sourceSize.width, f.sourceSize.height, f.offsetX,
                        f.offsetY};
        std::string text;
        // The text is empty only before the first value, so no comma leads or trails.
        for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
        out += "        <" + f.name + ">" + text + "</" + f.name + ">\n";
    }
    out += "    </" + textureFileName + ">\n";
    return out;
}

std::string SpriteSheetsXmlWriter::document(const std::vector<std::string>& sheetElements) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SpriteSheets>\n";
    for (const std::string& e : sheetElements) out += e;
    out += "</SpriteSheets>\n";
    return out;
}

}  // namespace art
