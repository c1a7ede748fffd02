// The art build end to end on a small asset folder: what it makes, what it skips when nothing
// changed, what it redoes, what it removes, and how it fails.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Data/SpriteSheetManager.h"
#include "art/AssetBuilder.h"
#include "art/SvgRasteriser.h"
#include "engine/data/PropertyList.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The viewBox and the rect both take the size from the manifest line, so one colour fills the
// picture and its top-left pixel is enough to check. {{colour}} must be given on the line, or the
// picture fails.
const char* kFill = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {{width}} {{height}}">
  <rect width="{{width}}" height="{{height}}" fill="{{colour}}"/>
</svg>)";

// A square with a transparent border of 2 on the left and top and 4 on the right and bottom.
const char* kInset = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {{width}} {{height}}">
  <rect x="2" y="2" width="{{width-6}}" height="{{height-6}}" fill="{{colour}}"/>
</svg>)";

const char* kManifest = R"(picture dot.png 20x10 fill.svg colour=#ff0000
picture dot.jpg 20x10 fill.svg colour=#00ff00
sheet icons.png
    frame red 16x16 inset.svg colour=#ff0000
    frame blue 12x8 inset.svg colour=#0000ff
end
)";

// Replaces the whole file. The stream is a temporary, closed when the statement ends, so a build
// started next reads the full text.
void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Size and top-left pixel (0xRRGGBB) of a picture file; width 0 when it does not decode.
struct Decoded {
    int width = 0, height = 0;
    uint32_t rgb = 0;
};
Decoded decode(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    // RGB888 pixels are 32 bits wide with an unused top byte; the mask drops it so that red
    // compares equal to 0xff0000. Size and colour are copied out before the surface is freed.
    Decoded d{s->w, s->h, *static_cast<uint32_t*>(s->pixels) & 0xffffffu};
    SDL_FreeSurface(s);
    return d;
}

// Every test has its own folder tree. Calls to build() within a test share the asset, output and
// cache folders but each makes a new AssetBuilder, so no builder object carries over from one run
// to the next.
class AssetBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(assets("fill.svg"), kFill);
        writeFile(assets("inset.svg"), kInset);
        writeFile(assets("manifest.txt"), kManifest);
        fs::create_directories(dir.file("handwritten"));
    }

    std::string assets(const std::string& name) const { return dir.file("assets/" + name); }
    std::string out(const std::string& name) const { return dir.file("out/" + name); }

    art::AssetBuildReport build(const std::string& stamp = "tool-1") {
        art::AssetBuildOptions options;
        options.assetDir = dir.file("assets");
        options.outputDir = dir.file("out");
        options.cacheDir = dir.file("cache");
        options.handWrittenDir = dir.file("handwritten");
        options.jobs = 4;
        options.toolStamp = stamp;
        return art::AssetBuilder(options).build();
    }

    TempDir dir;
};

TEST_F(AssetBuilderTest, MakesPicturesSheetsAndTheMergedSheetList) {
    art::AssetBuildReport report = build();
    EXPECT_TRUE(report.ok);
    EXPECT_EQ(report.made, 3);

    Decoded png = decode(out("dot.png"));
    EXPECT_EQ(png.width, 20);
    EXPECT_EQ(png.height, 10);
    EXPECT_EQ(png.rgb, 0xff0000u);
    Decoded jpg = decode(out("dot.jpg"));
    EXPECT_EQ(jpg.width, 20);
    EXPECT_EQ(jpg.height, 10);
    EXPECT_GT((jpg.rgb >> 8) & 0xff, 0xf0u);  // green, give or take the compression

    engine::ValueMap plist =
        engine::PropertyList::dictionaryFromString(readFile(out("icons.plist")), "icons.plist");
    const engine::ValueMap& frames = plist["frames"].asMap();
    ASSERT_EQ(frames.size(), 2u);
    // 16 x 16 with 2 cut on the left and top and 4 on the right and bottom: 10 x 10 kept, its
    // centre 1 left of and 1 above the picture's.
    const engine::ValueMap& red = frames.at("red").asMap();
    EXPECT_EQ(red.at("sourceColorRect").asString(), "{{2,2},{10,10}}");
    // Across, the centre of the kept part is 2 + 10/2 = 7 against 16/2 = 8, so -1. Down it is also
    // 7 against 8, but y counts upwards here, so 1 above is +1.
    EXPECT_EQ(red.at("offset").asString(), "{-1,1}");
    EXPECT_EQ(red.at("sourceSize").asString(), "{16,16}");
    Decoded sheet = decode(out("icons.png"));
    EXPECT_EQ("{" + std::to_string(sheet.width) + "," + std::to_string(sheet.height) + "}",
              plist["metadata"].asMap().at("size").asString());

    // The manager's sheets are shared by the whole process: cleared first so that only this
    // build's list is seen, and again at the end to leave nothing for later tests.
    SpriteSheetManager::clear();
    SpriteSheetManager::loadSheets(readFile(out("SpriteSheets.xml")));
    SpriteFrameData blue = SpriteSheetManager::getSpriteFrameData("icons.png", "blue");
    // 12x8 less 6 of border each way leaves 6x2. Its centre is at 5,3 against the picture's 6,4,
    // which gives -1 and, with y upwards, 1.
    EXPECT_EQ(blue.width, 6);
    EXPECT_EQ(blue.height, 2);
    EXPECT_EQ(blue.sourceWidth, 12);
    EXPECT_EQ(blue.sourceHeight, 8);
    EXPECT_EQ(blue.offsetX, -1);
    EXPECT_EQ(blue.offsetY, 1);
    SpriteSheetManager::clear();
}

// The builds follow on from one another: each count depends on the state the build before it left,
// so the steps cannot be reordered freely.
TEST_F(AssetBuilderTest, RedoesOnlyWhatChanged) {
    ASSERT_TRUE(build().ok);
    art::AssetBuildReport again = build();
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.unchanged, 3);

    // A value in the manifest changes one picture.
    std::string manifest = kManifest;
    // find() stops at the first #ff0000, on the dot.png line. The red frame further down keeps its
    // colour, so the sheet is not made again and the count is 1.
    manifest.replace(manifest.find("#ff0000"), 7, "#ffff00");
    writeFile(assets("manifest.txt"), manifest);
    EXPECT_EQ(build().made, 1);
    EXPECT_EQ(decode(out("dot.png")).rgb, 0xffff00u);

    // A shared source changes everything drawn from it.
    writeFile(assets("inset.svg"), std::string(kInset) + "\n");
    // Both frames of icons.png use inset.svg, but a sheet is made as a whole and counts once. The
    // added newline draws nothing, yet it is enough to have the sheet made again.
    EXPECT_EQ(build().made, 1);

    // A file deleted behind the build's back is made again.
    fs::remove(out("icons.plist"));
    EXPECT_EQ(build().made, 1);
    EXPECT_TRUE(fs::exists(out("icons.plist")));

    // A new tool may draw differently.
    EXPECT_EQ(build("tool-2").made, 3);
}

TEST_F(AssetBuilderTest, RemovesWhatTheManifestNoLongerLists) {
    ASSERT_TRUE(build().ok);
    writeFile(assets("manifest.txt"), "picture dot.png 20x10 fill.svg colour=#ff0000\n");
    art::AssetBuildReport report = build();
    EXPECT_TRUE(report.ok);
    // This counts files, where made counts pictures and sheets: the dropped sheet alone accounts
    // for two.
    EXPECT_EQ(report.removed, 3);  // dot.jpg, icons.png, icons.plist
    EXPECT_TRUE(fs::exists(out("dot.png")));
    EXPECT_FALSE(fs::exists(out("dot.jpg")));
    EXPECT_FALSE(fs::exists(out("icons.png")));
    EXPECT_FALSE(fs::exists(out("icons.plist")));
    EXPECT_EQ(readFile(out("SpriteSheets.xml")).find("icons.png"), std::string::npos);
}

// Adds two bad pictures to the three good items: broken.svg stops in the middle of a tag, and the
// templated.png line gives fill.svg no colour. Both faults must be logged in the same run.
TEST_F(AssetBuilderTest, AFaultyPictureFailsTheBuildButNotTheOthers) {
    writeFile(assets("broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
    writeFile(assets("manifest.txt"), std::string(kManifest) +
                                          "picture broken.png 8x8 broken.svg\n"
                                          "picture templated.png 8x8 fill.svg\n");
    LogCapture log;
    art::AssetBuildReport report = build();
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.made, 3);
    EXPECT_EQ(log.countContaining("broken.png (broken.svg): not a readable SVG"), 1u);
    EXPECT_EQ(log.countContaining("fill.svg: no value for {{colour}}"), 1u);
    EXPECT_FALSE(fs::exists(out("broken.png")));
    EXPECT_TRUE(fs::exists(out("dot.png")));

    // Failures are not remembered as done: the next run tries them again.
    LogCapture again;
    EXPECT_FALSE(build().ok);
    EXPECT_EQ(again.countContaining("not a readable SVG"), 1u);
}

TEST_F(AssetBuilderTest, RefusesToStartOnABadManifestAFontOrAClash) {
    struct Case {
        const char* manifestTail;
        const char* handWritten;  // a file to put beside the hand-written resources
        const char* logged;
    };
    const Case cases[] = {
        {"picture oops\n", nullptr, "manifest.txt:7:"},
        {"font NoSuchFamilyAnywhere\n", nullptr, "font \"NoSuchFamilyAnywhere\" is not installed"},
        {"", "dot.png", "\"dot.png\" is made by the art build and also hand-written"},
        {"", "SpriteSheets.xml", "\"SpriteSheets.xml\" is made by the art build"},
        {"picture missing.png 4x4 nowhere.svg\n", nullptr, "cannot read \"nowhere.svg\""},
        {"picture inc.png 4x4 fill.svg colour=@nowhere.svg\n", nullptr,
         "cannot read \"nowhere.svg\""},
        {"picture inc.png 4x4 fill.svg colour=@../fill.svg\n", nullptr,
         "\"../fill.svg\" must be a relative path inside the assets"},
    };
    for (const Case& c : cases) {
        writeFile(assets("manifest.txt"), std::string(kManifest) + c.manifestTail);
        if (c.handWritten) writeFile(dir.file("handwritten/") + c.handWritten, "x");
        LogCapture log;
        EXPECT_FALSE(build().ok) << c.logged;
        EXPECT_EQ(log.countContaining(c.logged), 1u) << c.logged;
        // Left in place, the file would clash in the following cases too, and they would fail for
        // the wrong reason.
        if (c.handWritten) fs::remove(dir.file("handwritten/") + c.handWritten);
    }
}

// The text of body.svg goes where wrap.svg has {{body}}, and brings placeholders of its own. Its
// width comes from the 4x4 size and its colour from the manifest line.
TEST_F(AssetBuilderTest, IncludedFilesTakeTheSameValues) {
    writeFile(assets("wrap.svg"),
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">{{body}}</svg>)");
    writeFile(assets("body.svg"), R"(<rect width="{{width}}" height="4" fill="{{colour}}"/>)");
    writeFile(assets("manifest.txt"),
              "picture inc.png 4x4 wrap.svg body=@body.svg colour=#0000ff\n");
    ASSERT_TRUE(build().ok);
    EXPECT_EQ(decode(out("inc.png")).rgb, 0x0000ffu);
}

TEST(SvgRasteriser, DrawsAtTheAskedSizeWithPremultipliedAlpha) {
    auto image = art::SvgRasteriser::render(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
             <rect width="1" height="1" fill="#ff0000"/>
             <rect x="1" width="1" height="1" fill="#0000ff" fill-opacity="0.5"/></svg>)",
        {40, 20}, "t");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (art::PixelSize{40, 20}));
    EXPECT_EQ(image->pixel(5, 10), 0xffff0000u);
    // The 2x1 viewBox is scaled by 20, so x = 35 falls in the right-hand square. Half of 255 is
    // 127.5, hence the tolerance of 1; premultiplied blue comes to the same amount instead of 255.
    uint32_t half = image->pixel(35, 10);
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 1);
    EXPECT_NEAR(static_cast<int>(half & 0xff), 128, 1);  // blue, premultiplied
}

TEST(SvgRasteriser, NotAnSvgGivesNothing) {
    LogCapture log;
    EXPECT_FALSE(art::SvgRasteriser::render("plain text", {4, 4}, "t.svg"));
    EXPECT_EQ(log.countContaining("t.svg: not a readable SVG"), 1u);
}

}  // namespace
