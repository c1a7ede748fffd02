#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "helpers/TempDir.h"

// The shipped resource folder with a few of its files damaged or taken away, as a player's
// disk may hold it, for as long as it lives. The rest are links to the shipped files, so it
// costs nothing to make; the caches are emptied either side so nothing read from the intact
// files is kept.
class DamagedResources {
public:
    DamagedResources() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(PELORIN_RESOURCES_DIR))
            fs::create_symlink(entry.path(), fs::path(m_dir.path()) / entry.path().filename());
        m_savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        emptyCaches();
        engine::FileUtils::getInstance()->setResourceRoot(m_dir.path());
    }
    ~DamagedResources() {
        emptyCaches();
        engine::FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }
    DamagedResources(const DamagedResources&) = delete;
    DamagedResources& operator=(const DamagedResources&) = delete;

    void remove(const std::string& name) { std::filesystem::remove(m_dir.file(name)); }
    // Puts `bytes` where the shipped file was.
    void replace(const std::string& name, const std::string& bytes) {
        remove(name);
        std::FILE* out = std::fopen(m_dir.file(name).c_str(), "wb");
        if (!out) return;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    // The shipped file's first `count` bytes, as a copy cut short in the writing leaves it.
    void truncate(const std::string& name, size_t count) {
        replace(name, shipped(name).substr(0, count));
    }
    static std::string shipped(const std::string& name) {
        std::string bytes;
        if (std::FILE* in =
                std::fopen((std::string(PELORIN_RESOURCES_DIR) + "/" + name).c_str(), "rb")) {
            char buffer[4096];
            while (size_t n = std::fread(buffer, 1, sizeof buffer, in)) bytes.append(buffer, n);
            std::fclose(in);
        }
        return bytes;
    }

private:
    static void emptyCaches() {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    TempDir m_dir;
    std::string m_savedRoot;
};
