#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The TrueType fonts labels draw with, opened once per file and pixel size. Fonts are resource
// files: a name is looked up as given and under "fonts/", with ".ttf" added when it has no font
// extension, so both a family name ("Marker Felt") and a file ("fonts/Title.ttf") work. A font
// that cannot be found or opened is reported once and replaced by the default font that ships
// with the game.
class FontCache {
public:
    static constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";

    static FontCache* getInstance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for `name` at `pixelSize`; null only when neither it nor the default font can be
    // opened (logged once), or SDL_ttf cannot start.
    TTF_Font* font(const std::string& name, int pixelSize);

    // Closes every font and forgets what names resolved to (after the resource root changed).
    void purge();

private:
    FontCache() = default;
    // The resource name `name` stands for, or "" (logged once) when there is none.
    const std::string& resolve(const std::string& name);
    TTF_Font* open(const std::string& file, int pixelSize);

    std::map<std::string, std::string> m_resolved;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

}  // namespace engine
