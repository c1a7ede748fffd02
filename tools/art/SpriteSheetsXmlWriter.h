#pragma once

#include <string>
#include <vector>

#include "SheetFrame.h"

namespace art {

// Writes "SpriteSheets.xml": root "SpriteSheets", one element per sheet named with its texture
// file name, one element per frame named with the frame name whose text is
// "x,y,width,height,0,sourceWidth,sourceHeight,offsetX,offsetY". Names must already be XML
// names (the manifest checks them).
class SpriteSheetsXmlWriter {
public:
    // The element of one sheet, frames in byte order of their names, indented one level and
    // ending with a line break.
    static std::string sheetElement(const std::string& textureFileName,
                                    std::vector<SheetFrame> frames);
    // The whole file around sheet elements made by sheetElement, kept in the order given.
    static std::string document(const std::vector<std::string>& sheetElements);
};

}  // namespace art
