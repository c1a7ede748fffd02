/*
 * Hands out SDL_ttf fonts by name and pixel size. A request starts the library if needed, resolves
 * the name to a resource file, then opens that file or falls back to the default font. Both the
 * resolving and the opening remember failures as well as successes, so neither is retried or
 * logged again until a purge. The cache owns the fonts: callers must not close them or keep them
 * past a purge.
 */
#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/data/QuotedText.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

bool hasFontExtension(const std::string& name) {
    if (name.size() < 4) return false;
    // The last four characters are compared in lower case, so "Title.TTF" counts as having an
    // extension.
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

// Where a font name may be found, in the order tried.
std::vector<std::string> candidates(const std::string& name) {
    const std::string file = hasFontExtension(name) ? name : name + ".ttf";
    return {file, "fonts/" + file};
}

// Tried once: a library that cannot start will not start on the next label either.
bool startTtf() {
    static const bool started = [] {
        // The library may already be running, in which case it is not started a second time.
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        ENGINE_LOG_ERROR("FontCache: SDL_ttf cannot start: %s", TTF_GetError());
        return false;
    }();
    return started;
}

}  // namespace

FontCache* FontCache::getInstance() {
    static FontCache instance;
    return &instance;
}

FontCache::~FontCache() {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    purge();
    if (TTF_WasInit()) TTF_Quit();
}

void FontCache::purge() {
    for (auto& [key, font] : m_fonts)
        if (font) TTF_CloseFont(font);
    m_fonts.clear();
    m_resolved.clear();
}

const std::string& FontCache::resolve(const std::string& name) {
    auto it = m_resolved.find(name);
    if (it != m_resolved.end()) return it->second;
    std::string found;
    for (const std::string& candidate : candidates(name)) {
        if (FileUtils::getInstance()->isFileExist(candidate)) {
            found = candidate;
            break;
        }
    }
    if (found.empty())
        ENGINE_LOG_WARN("FontCache: no font %s among the resources; using %s",
                        quotedForLog(name).c_str(), kDefaultFont);
    // An empty result is stored too. Map entries stay put when others are added, so the returned
    // reference holds until purge().
    return m_resolved.emplace(name, std::move(found)).first->second;
}

TTF_Font* FontCache::open(const std::string& file, int pixelSize) {
    auto key = std::make_pair(file, pixelSize);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    // A failure is remembered as null so it is reported once, not every frame.
    TTF_Font* font = TTF_OpenFont(FileUtils::getInstance()->fullPath(file).c_str(), pixelSize);
    if (!font)
        ENGINE_LOG_ERROR("FontCache: cannot open the font %s at %d px: %s", file.c_str(), pixelSize,
                         TTF_GetError());
    m_fonts.emplace(std::move(key), font);
    return font;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize) {
    if (!startTtf()) return nullptr;
    pixelSize = std::max(pixelSize, 1);
    // An empty name asks for the default font directly, without a lookup or a warning.
    const std::string& file = name.empty() ? name : resolve(name);
    // Skipping the default here keeps a failed default from being tried twice in one call.
    if (!file.empty() && file != kDefaultFont) {
        if (TTF_Font* font = open(file, pixelSize)) return font;
    }
    return open(kDefaultFont, pixelSize);
}

}  // namespace engine
