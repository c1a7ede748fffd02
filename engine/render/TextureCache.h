#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// Loads picture files once. Textures are keyed by their resolved path (through FileUtils), so
// two spellings of one file share a texture, and the cache keeps each alive until it is removed.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of a resource file (PNG or JPEG), loaded on first use. Null, with one log line,
    // when the name is refused or the file is missing or not a picture.
    Texture2D* addImage(const std::string& file);
    // The cached texture of a file, or null when it was not loaded; never loads.
    Texture2D* textureForKey(const std::string& file) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& file);
    // Drops the textures nothing but the cache holds any more.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t textureCount() const { return m_textures.size(); }

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    std::unordered_set<std::string> m_reportedMissing;
};

}  // namespace engine
