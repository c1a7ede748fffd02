/*
 * Checks how the font cache turns a name and a size into a TTF_Font: straight from a file or
 * family name, through the default font when that fails, or as null when the default is gone too.
 * Each test builds a temporary resource root and purges the cache after switching to it and again
 * before leaving it, so no font opened under one root is served under another. LogCapture counts
 * the warnings along the way.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/text/FontCache.h"
#include "support/LogCapture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A resource root with the default font, a second real font under a family name and a file
// that only claims to be a font.
class FontCacheTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pelorin-fonts-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        fs::create_directories(m_dir / "fonts");
        const fs::path shipped = fs::path(PELORIN_RESOURCES_DIR) / FontCache::kDefaultFont;
        fs::copy_file(shipped, m_dir / FontCache::kDefaultFont);
        // The same bytes under a second name: the two fonts measure alike, and only their pointers
        // tell them apart.
        fs::copy_file(shipped, m_dir / "fonts/Marker Felt.ttf");
        std::ofstream(m_dir / "Broken.ttf") << "not a font";
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());
        FontCache::getInstance()->purge();
    }
    void TearDown() override {
        FontCache::getInstance()->purge();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
        fs::remove_all(m_dir);
    }
    static TTF_Font* font(const std::string& name) {
        return FontCache::getInstance()->font(name, 24);
    }

    fs::path m_dir;
    std::string m_savedRoot;
};

}  // namespace

TEST_F(FontCacheTest, FindsFontsByFileOrFamilyName) {
    LogCapture log;
    TTF_Font* family = font("Marker Felt");
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(font("Marker Felt.ttf"), family);
    EXPECT_EQ(font("fonts/Marker Felt.ttf"), family);
    EXPECT_NE(font(FontCache::kDefaultFont), family);
    EXPECT_EQ(TTF_FontHeight(family), TTF_FontHeight(font(FontCache::kDefaultFont)));
    // The size is part of what identifies a font, so 48 must not return the one opened at 24.
    EXPECT_NE(FontCache::getInstance()->font("Marker Felt", 48), family);
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u);
}

TEST_F(FontCacheTest, MissingOrBrokenFontsFallBackAndAreReportedOnce) {
    struct Case {
        const char* name;
        const char* logged;
    };
    // The second name has a file behind it, so its failure is reported under the file name,
    // "Broken.ttf".
    for (const Case& c : {Case{"No Such Font", "No Such Font"}, Case{"Broken", "Broken.ttf"}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(font(c.name), font(FontCache::kDefaultFont));
        EXPECT_EQ(font(c.name), font(FontCache::kDefaultFont));
        EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 1u);
        EXPECT_EQ(log.countContaining(c.logged), 1u);
    }
}

TEST_F(FontCacheTest, WithoutTheDefaultFontThereIsNoFontAndNoCrash) {
    // This must come before the first font() call, while the purged cache holds no default font.
    fs::remove(m_dir / FontCache::kDefaultFont);
    LogCapture log;
    EXPECT_EQ(font("No Such Font"), nullptr);
    EXPECT_EQ(font("No Such Font"), nullptr);
    EXPECT_NE(font("Marker Felt"), nullptr);
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 2u);  // the missing name, the missing default
}
