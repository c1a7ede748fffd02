/*
 * Loads pictures from a temporary resource root through TextureCache and checks sharing, refusal
 * and removal. The fixture lays down two valid pictures and a broken one; the tests compare
 * returned pointers to tell a cached texture from a new one, and count entries to see that
 * failures leave none. One test adds files whose contents, not their names, decide the answer.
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
        // An empty path would turn the writes below into relative ones, landing in the working
        // directory.
        ASSERT_FALSE(m_dir.empty());
        auto grey = [](int, int) { return Color4B{90, 90, 90, 255}; };
        ASSERT_TRUE(writePicture(m_dir / "art/a.png", 4, 2, grey));
        ASSERT_TRUE(writePicture(m_dir / "art/b.png", 8, 8, grey));
        std::ofstream(m_dir / "art/broken.png") << "not a picture";
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());
    }
    void TearDown() override {
        // The cache outlives each test and its keys are relative to the root, so a kept art/a.png
        // would be handed out in the next test in place of its own file.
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
    EXPECT_EQ(cache()->textureForKey("art/a.png"), nullptr);
    Texture2D* first = cache()->addImage("art/a.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixelsWide(), 4);
    EXPECT_EQ(first->getPixelsHigh(), 2);
    EXPECT_TRUE(first->isAntiAliased());
    EXPECT_EQ(cache()->addImage("art/a.png"), first);
    // Paths are normalised to one key before the lookup, so these spellings give the same texture
    // and the count ends at 2, not 4.
    EXPECT_EQ(cache()->addImage("art/./a.png"), first);
    EXPECT_EQ(cache()->addImage("art//a.png"), first);
    EXPECT_EQ(cache()->textureForKey("art/a.png"), first);
    EXPECT_NE(cache()->addImage("art/b.png"), first);
    EXPECT_EQ(cache()->textureCount(), 2u);
}

TEST_F(TextureCacheTest, BadFilesLogAndGiveNull) {
    const char* names[] = {"art/missing.png", "art/broken.png", "../outside.png", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(cache()->addImage(name), nullptr);
        EXPECT_GE(log.countAtLeast(LogLevel::Warning), 1u);
    }
    EXPECT_EQ(cache()->textureCount(), 0u);
}

namespace {

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The mask 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
        // constant is XORed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A well-formed PNG whose header claims `side` x `side`, its checksum made good, so only its
// size tells it from a picture of ours.
std::string pngClaiming(const fs::path& real, uint32_t side) {
    std::ifstream in(real, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Width sits at byte 16 and height at byte 20 of a PNG, most significant byte first: 20000 is
    // 0x4E20, written 00 00 4E 20.
    for (int at : {16, 20})
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(side >> (24 - 8 * i));
    // The header's checksum covers its 4-byte type and 13 data bytes, 17 from byte 12, and is
    // stored at byte 29. It must be taken after the new size is in place.
    const uint32_t crc = crc32(bytes.substr(12, 17));
    for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return bytes;
}

}  // namespace

// Only PNG and JPEG of a size we draw reach a decoder: anything else SDL_image could read is
// turned away with its reason, before a byte of it is decoded.
TEST_F(TextureCacheTest, OnlyPicturesOfOursAreDecoded) {
    SDL_Surface* square = makePicture(2, 2, [](int, int) { return Color4B{1, 2, 3, 255}; });
    ASSERT_EQ(SDL_SaveBMP(square, (m_dir / "art/square.bmp").c_str()), 0);
    // The same BMP bytes under a .png name: the contents decide, not the extension.
    ASSERT_EQ(SDL_SaveBMP(square, (m_dir / "art/bmp-named.png").c_str()), 0);
    SDL_FreeSurface(square);
    std::ofstream(m_dir / "art/huge.png", std::ios::binary)
        << pngClaiming(m_dir / "art/a.png", 20000);
    struct Row {
        const char* name;
        const char* said;
    };
    for (const Row& row : {Row{"art/square.bmp", "neither a PNG nor a JPEG"},
                           Row{"art/bmp-named.png", "neither a PNG nor a JPEG"},
                           Row{"art/huge.png", "claims 20000x20000 pixels"}}) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        EXPECT_EQ(cache()->addImage(row.name), nullptr);
        EXPECT_EQ(log.countContaining(row.said), 1u);
        EXPECT_EQ(log.countContaining("is not decoded"), 1u);
    }
    EXPECT_EQ(cache()->textureCount(), 0u);
}

TEST_F(TextureCacheTest, RemovingKeepsTexturesOthersStillHold) {
    RefPtr<Texture2D> held = cache()->addImage("art/a.png");
    cache()->addImage("art/b.png");
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureCount(), 1u);
    EXPECT_EQ(cache()->textureForKey("art/a.png"), held.get());

    // Removal normalises its key too, and drops only the cache's own reference.
    cache()->removeTextureForKey("art/./a.png");
    EXPECT_EQ(cache()->textureForKey("art/a.png"), nullptr);
    // The holder keeps a working texture; the next load makes a new one.
    EXPECT_EQ(held->getPixelsWide(), 4);
    // The pointers can be compared because held keeps the old texture alive, so its address cannot
    // be used again.
    EXPECT_NE(cache()->addImage("art/a.png"), held.get());
}
