#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "helpers/PictureFiles.h"
#include "support/TempDir.h"

// A resource root of its own for as long as it lives, to put tiny pictures in, so gameplay
// tests can load "art" without the game's real files.
class TempResources {
public:
    TempResources() {
        m_savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(m_dir.path());
    }
    ~TempResources() {
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // A grey picture of that size, in pixels.
    bool addPicture(const std::string& name, int width, int height) {
        return writePicture(std::filesystem::path(m_dir.path()) / name, width, height,
                            [](int, int) {
                                return engine::Color4B{128, 128, 128, 255};
                            });
    }
    std::string file(const std::string& name) const { return m_dir.file(name); }

private:
    TempDir m_dir;
    std::string m_savedRoot;
};
