/*
 * Checks that the texture cache loads a file once, shares it between spellings of the same path,
 * reports unreadable files and lets go of textures without harming other holders. The fixture
 * writes two good pictures and a broken one into a temporary directory and makes it the resource
 * root. Both the cache and the file utilities are singletons, so teardown empties the one and
 * restores the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "helpers/LogCapture.h"
#include "helpers/PictureFiles.h"
#include "helpers/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = m_temp.path();
        ASSERT_FALSE(m_dir.empty());
        auto grey = [](int, int) { return Color4B{90, 90, 90, 255}; };
        ASSERT_TRUE(writePicture(m_dir / "art/a.png", 4, 2, grey));
        ASSERT_TRUE(writePicture(m_dir / "art/b.png", 8, 8, grey));
        // The file exists and has a picture's extension, so loading gets as far as decoding and
        // fails there.
        std::ofstream(m_dir / "art/broken.png") << "not a picture";
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());
    }
    void TearDown() override {
        cache()->removeAllTextures();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }
    static TextureCache* cache() { return TextureCache::getInstance(); }

    TempDir m_temp;
    fs::path m_dir;
    std::string m_savedRoot;
};

}  // namespace

TEST_F(TextureCacheTest, LoadsOnceAndSharesAcrossSpellingsOfOneFile) {
    // A lookup by key does not load: it gives null until addImage has run.
    EXPECT_EQ(cache()->textureForKey("art/a.png"), nullptr);
    Texture2D* first = cache()->addImage("art/a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixelsWide(), 4);
    EXPECT_EQ(first->getPixelsHigh(), 2);
    EXPECT_TRUE(first->isAntiAliased());
    EXPECT_EQ(cache()->addImage("art/a.png"), first);
    // Keys are normalised, so "art/./a.png" and "art//a.png" both reach the entry for "art/a.png"
    // and add none of their own.
    EXPECT_EQ(cache()->addImage("art/./a.png"), first);
    EXPECT_EQ(cache()->addImage("art//a.png"), first);
    EXPECT_EQ(cache()->textureForKey("art/a.png"), first);
    EXPECT_NE(cache()->addImage("art/b.png"), first);
    EXPECT_EQ(cache()->textureCount(), 2u);
}

TEST_F(TextureCacheTest, BadFilesLogAndGiveNull) {
    // A missing file, one that cannot be decoded, a path that leaves the root, and an empty name.
    const char* names[] = {"art/missing.png", "art/broken.png", "../outside.png", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(cache()->addImage(name), nullptr);
        EXPECT_GE(log.countAtLeast(LogLevel::Warning), 1u);
    }
    EXPECT_EQ(cache()->textureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovingKeepsTexturesOthersStillHold) {
    RefPtr<Texture2D> held = cache()->addImage("art/a.png");
    // The result is not kept, which leaves the cache as the sole holder; the sweep below therefore
    // drops b.png and spares a.png.
    cache()->addImage("art/b.png");
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureCount(), 1u);
    EXPECT_EQ(cache()->textureForKey("art/a.png"), held.get());

    cache()->removeTextureForKey("art/./a.png");
    EXPECT_EQ(cache()->textureForKey("art/a.png"), nullptr);
    // The holder keeps a working texture; the next load makes a new one.
    EXPECT_EQ(held->getPixelsWide(), 4);
    // The old texture is still alive in held, so a new one cannot reuse its address and the
    // pointers must differ.
    EXPECT_NE(cache()->addImage("art/a.png"), held.get());
}
