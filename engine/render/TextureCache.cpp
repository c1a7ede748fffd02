#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/data/QuotedText.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PlainPngDecoder.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Decodes a picture already read into memory, once its header has shown it a PNG or JPEG of a
// size we draw, by that format's decoder alone; null with the reason logged. The art's usual PNGs
// take the fast decoder, and anything it does not take SDL_image's.
SDL_Surface* decodePicture(const std::string& bytes, const std::string& file) {
    std::string problem;
    const std::optional<PictureHeader> header = PictureHeader::read(bytes, problem);
    if (!header) {
        ENGINE_LOG_ERROR("TextureCache: %s is not decoded: %s", quotedForLog(file, '\'').c_str(),
                         problem.c_str());
        return nullptr;
    }
    if (header->format == PictureHeader::Format::Png)
        if (SDL_Surface* plain = decodePlainPng(bytes)) return plain;
    const char* format = header->format == PictureHeader::Format::Png ? "PNG" : "JPG";
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = stream ? IMG_LoadTyped_RW(stream, 1, format) : nullptr;
    if (!surface)
        ENGINE_LOG_ERROR("TextureCache: %s is not a picture: %s", quotedForLog(file, '\'').c_str(),
                         IMG_GetError());
    return surface;
}

// The key of a resource: its canonical path, so "a/./b.png" and "a/b.png" share a texture; the
// plain joined path when it cannot be resolved. Empty when the name is refused.
std::string keyFor(const std::string& file) {
    const std::string path = FileUtils::getInstance()->fullPath(file);
    if (path.empty()) return path;
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();  // lives as long as the process
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& file) {
    const std::string key = keyFor(file);
    if (key.empty()) return nullptr;  // refused; FileUtils said why
    if (auto it = m_textures.find(key); it != m_textures.end()) return it->second.get();

    // A missing picture is asked for again and again (every sprite made from it): say so once.
    if (!FileUtils::getInstance()->isFileExist(file)) {
        if (m_reportedMissing.insert(key).second)
            ENGINE_LOG_ERROR("TextureCache: no picture %s", quotedForLog(file, '\'').c_str());
        return nullptr;
    }
    const std::string bytes = FileUtils::getInstance()->getFileData(file);
    if (bytes.empty()) {
        ENGINE_LOG_ERROR("TextureCache: picture %s could not be read",
                         quotedForLog(file, '\'').c_str());
        return nullptr;
    }
    RefPtr<Texture2D> texture = Texture2D::createWithSurface(decodePicture(bytes, file));
    if (!texture) return nullptr;
    m_textures[key] = texture;
    return texture.get();
}

Texture2D* TextureCache::textureForKey(const std::string& file) const {
    auto it = m_textures.find(keyFor(file));
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& file) {
    m_textures.erase(keyFor(file));
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures,
                  [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
    m_reportedMissing.clear();
}

}  // namespace engine
