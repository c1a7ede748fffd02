#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/text/BMFontReader.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the bitmap-font tool the build uses; gives its exit status and what it wrote to stderr.
// Leak checking stays off, as in the build: FreeType's caches live as long as the process.
std::pair<int, std::string> runTool(const TempDir& dir, const std::string& args) {
    const std::string err = dir.file("stderr.txt");
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(PELORIN_BINARY_DIR) +
                                "/pelorin_bmfont " + args + " >/dev/null 2>" + err;
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string shipped(const std::string& name) {
    return std::string(PELORIN_RESOURCES_DIR) + "/" + name;
}

}  // namespace

// The faces the game ships kern through OpenType, which the tool measures off SDL_ttf's shaped
// text; a face with the older kerning table shows that measure agrees with the table.
TEST(BMFontToolTest, KerningAgreesWithTheFacesKerningTable) {
    TempDir dir;
    const auto [status, err] =
        runTool(dir, "--font " + shipped("Helvetica.ttf") + " --size 40 --face sans --out " +
                         dir.file("sans.fnt"));
    ASSERT_EQ(status, 0) << err;
    std::stringstream text;
    text << std::ifstream(dir.file("sans.fnt")).rdbuf();
    LogCapture log;
    const engine::BMFontData font = engine::BMFontReader::parse(text.str(), "sans.fnt");
    ASSERT_FALSE(font.empty());
    EXPECT_EQ(log.countAtLeast(engine::LogLevel::Warning), 0u);
    EXPECT_TRUE(fs::exists(dir.file(font.pages[0])));

    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    TTF_Font* face = TTF_OpenFont(shipped("Helvetica.ttf").c_str(), 40);
    ASSERT_NE(face, nullptr);
    int kerned = 0;
    for (const char* pair : {"AV", "To", "Te", "LT", "Yo", "HH", "oo"}) {
        const int table = TTF_GetFontKerningSizeGlyphs32(face, pair[0], pair[1]);
        // The table's amount is rounded alone; SDL_ttf rounds the pen position it moves.
        if (table == 0)
            EXPECT_EQ(font.kerning(pair[0], pair[1]), 0) << pair;
        else
            EXPECT_NEAR(font.kerning(pair[0], pair[1]), table, 1) << pair;
        kerned += table != 0;
    }
    EXPECT_GE(kerned, 4);
    TTF_CloseFont(face);
}

TEST(BMFontToolTest, BadRunsSayWhyAndLeaveNoFiles) {
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    TempDir dir;
    std::ofstream(dir.file("broken.ttf")) << "not a font";
    const std::string out = " --out " + dir.file("out.fnt");
    for (const Case& c : {
             Case{"--font @/broken.ttf --size 20 --face f", 1, "cannot open the font"},
             Case{"--font @/none.ttf --size 20 --face f", 1, "cannot open the font"},
             Case{"--font @/broken.ttf --size 0 --face f", 2, "--size"},
             Case{"--font @/broken.ttf --size 20", 2, "are all needed"},
             Case{"--font @/broken.ttf --size 20 --face f --colour red", 2, "unknown option"},
         }) {
        SCOPED_TRACE(c.args);
        std::string args = c.args;
        args.replace(args.find('@'), 1, dir.path());
        const auto [status, err] = runTool(dir, args + out);
        EXPECT_EQ(status, c.status);
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(dir.file("out.fnt")));
        EXPECT_FALSE(fs::exists(dir.file("out_0.png")));
    }
}
