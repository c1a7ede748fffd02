#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/text/BMFontReader.h"

namespace engine {

class Texture2D;

// A bitmap font ready to draw: what its .fnt file says and the page textures it names.
struct BMFont {
    BMFontData data;
    std::vector<RefPtr<Texture2D>> pages;  // by page id; null where a picture is missing

    bool empty() const { return data.empty(); }
};

// Reads each .fnt resource once. Page pictures are resources beside the .fnt file, loaded
// through the texture cache. A missing or malformed file gives an empty font, reported once.
class BMFontCache {
public:
    static BMFontCache* getInstance();

    const BMFont& font(const std::string& fntFile);
    // Forgets every font (after the resource root changed).
    void purge();

private:
    BMFontCache() = default;
    std::map<std::string, BMFont> m_fonts;
};

}  // namespace engine
