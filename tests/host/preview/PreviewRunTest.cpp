/*
 * Runs whole previews and reads back the pictures they write. The fixture fills a temporary folder
 * with a tiny skeleton, its atlas and flat-coloured pictures; preview() runs the host program in
 * this process on that folder, and count() or Sheet then look for those colours in the written
 * PNG. Textures, fonts, sprite sheets and the resource root live in process-wide state that
 * outlasts a run, so the fixture's destructor resets them for the next test. One test drives
 * ThrowerPreview directly and compares drawn bounds instead of pixels.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "App/Constants.h"
#include "App/GameTypes.h"
#include "Data/SpriteSheetManager.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontCache.h"
#include "helpers/LogCapture.h"
#include "helpers/PictureFiles.h"
#include "helpers/TempDir.h"
#include "host/preview/ContactSheet.h"
#include "host/preview/DrawnBounds.h"
#include "host/HostProgram.h"
#include "host/preview/ThrowerPreview.h"

namespace fs = std::filesystem;

namespace {

// The tests match these exactly, so the red has to equal the one the preview outlines colliders
// with; the other three are painted into the test pictures.
const engine::Color4B kHeadBlue{40, 90, 200, 255};
const engine::Color4B kOutlineRed{230, 30, 30, 255};
const engine::Color4B kFloorGreen{60, 160, 60, 255};
const engine::Color4B kThrowerOrange{240, 150, 20, 255};

// A girl ex with a head and a torso; the head moves and turns over three frames.
const char* const kSkeleton = R"(<fps>
24
<images>
head
torso
</images>
<snode>girl1_
<sprite>head
<sprite>torso
</snode>
<Action>wave
<node>head,head,0,60,0,1,1,0,0
<frame>:3
move,30,60
rotate,30
</frame>
</node>
<node>torso,torso,0,0,0,1,1,0,0
<frame>:3
idle
</frame>
</node>
</Action>
)";

// Every frame is cut from the corner {0,0}, so frames overlap in the atlas. That works because the
// picture is one flat colour and, at 64 x 64, larger than both the 30 x 30 head and the 40 x 60
// torso.
std::string plistFrame(const std::string& name, int w, int h) {
    const std::string size = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
    return "<key>" + name + "</key><dict><key>spriteSize</key><string>" + size +
           "</string><key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key>"
           "<string>" +
           size + "</string><key>textureRect</key><string>{{0,0}," + size +
           "}</string><key>textureRotated</key><false/><key>anchorPoint</key>"
           "<string>{0.5,0.5}</string></dict>";
}

class PreviewRunTest : public testing::Test {
protected:
    PreviewRunTest() {
        // preview() passes --resources, which moves the root; the destructor puts this one back.
        m_savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        write("test.skel", kSkeleton);
        write("girl1_skel.plist",
              R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
              "<key>frames</key><dict>" +
                  plistFrame("girl1_head.png", 30, 30) + plistFrame("girl1_torso.png", 40, 60) +
                  "</dict><key>metadata</key><dict><key>target</key><dict>"
                  "<key>textureFileName</key><string>girl1_skel.png</string></dict></dict>"
                  "</dict></plist>");
        writePicture(dir.file("girl1_skel.png"), 64, 64, [](int, int) { return kHeadBlue; });
        writePicture(dir.file("transparent.png"), 1, 1, [](int, int) { return engine::Color4B{}; });
        // copy_file creates no folders, so the font's folder has to be there first.
        fs::create_directories(dir.file("fonts"));
        fs::copy_file(std::string(PELORIN_RESOURCES_DIR) + "/" + engine::FontCache::kDefaultFont,
                      dir.file(engine::FontCache::kDefaultFont));
    }
    // This body runs before dir is destroyed, so the resource root has left the temporary folder
    // by the time that folder goes.
    ~PreviewRunTest() override {
        engine::Director::getInstance()->reset();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FontCache::getInstance()->purge();
        SpriteSheetManager::clear();
        engine::FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }

    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }

    int preview(std::vector<std::string> args) {
        args.insert(args.begin(), {"--resources", dir.path()});
        return host::HostProgram().run(args);
    }

    // How many pixels of the picture pass the test.
    static int count(const std::string& png, const std::function<bool(engine::Color4B)>& test) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        // -1 sets an unreadable or absent picture apart from one without a match, so a check for 0
        // also fails when no sheet was written.
        if (!loaded) return -1;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        int n = 0;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows lie pitch bytes apart, which may be more than 4 * w. RGBA32 fixes the byte
            // order as r, g, b, a on any machine.
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x)
                n += test({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
        }
        SDL_FreeSurface(rgba);
        return n;
    }
    // A written sheet, read back to look at single pixels.
    class Sheet {
    public:
        // After a failed load m_rgba stays null, both sizes are 0 and at() returns a clear colour
        // for every point, so a test fails on a comparison instead of crashing.
        explicit Sheet(const std::string& png) {
            if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
                m_rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(loaded);
            }
        }
        ~Sheet() { SDL_FreeSurface(m_rgba); }
        // Each sheet frees its surface, so a copy would free it a second time.
        Sheet(const Sheet&) = delete;
        Sheet& operator=(const Sheet&) = delete;

        int width() const { return m_rgba ? m_rgba->w : 0; }
        int height() const { return m_rgba ? m_rgba->h : 0; }
        // The colour at a point counted from the bottom-left corner; clear outside.
        engine::Color4B at(engine::Vec2 point) const {
            const int x = int(point.x);
            // SDL's row 0 is the top: in a picture 344 high, y = 0 reads row 343 and y = 343 reads
            // row 0.
            const int y = height() - 1 - int(point.y);
            if (x < 0 || x >= width() || y < 0 || y >= height()) return {};
            const auto* p = static_cast<const uint8_t*>(m_rgba->pixels) + y * m_rgba->pitch + 4 * x;
            return {p[0], p[1], p[2], p[3]};
        }

    private:
        SDL_Surface* m_rgba = nullptr;
    };

    static bool same(engine::Color4B a, engine::Color4B b) {
        // Alpha is left out, so a clear black pixel equals an opaque black one.
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }

    LogCapture log;
    TempDir dir;

private:
    std::string m_savedRoot;
};

}  // namespace

TEST_F(PreviewRunTest, SkeletonSheetShowsEveryFrameNumberedWithItsColliders) {
    const std::string out = dir.file("sheets/wave.png");
    ASSERT_EQ(preview({"--preview", "skeleton", "test.skel", "girl1_", "wave", "--colliders",
                       "--out", out}),
              0);
    // Head (30 x 30) and torso (40 x 60) in all four frames, 0 to 3 frame times; the turned head
    // loses a few pixels of its colour to filtering at its edges.
    const int drawn = count(out, [](engine::Color4B c) { return same(c, kHeadBlue); });
    // 4 * (900 + 2400) is 13200 pixels; taking off a tenth gives 11880, which leaves room for the
    // turned head's edges and any outline drawn over the parts.
    EXPECT_GT(drawn, 4 * (30 * 30 + 40 * 60) * 9 / 10);
    EXPECT_GT(count(out, [](engine::Color4B c) { return same(c, kOutlineRed); }), 0);
    // The numbers are dark text on the light sheet.
    EXPECT_GT(count(out, [](engine::Color4B c) { return c.r < 120 && c.g < 120 && c.b < 120; }), 0);

    // The same frames without --colliders must hold no red at all, which ties the red above to
    // that option.
    const std::string plain = dir.file("plain.png");
    ASSERT_EQ(preview({"--preview", "skeleton", "test.skel", "girl1_", "wave", "--out", plain}), 0);
    EXPECT_EQ(count(plain, [](engine::Color4B c) { return same(c, kOutlineRed); }), 0);
}

TEST_F(PreviewRunTest, DefaultSheetGoesToTheScreenshotFolder) {
    ASSERT_EQ(preview({"--preview", "skeleton", "test.skel", "girl1_", "wave", "--screenshot-dir",
                       dir.file("shots")}),
              0);
    // Without --out the sheet takes its default name, here the stem test, then girl1_ and wave,
    // inside the given folder.
    EXPECT_TRUE(fs::exists(dir.file("shots/skeleton-test-girl1_wave.png")));
}

TEST_F(PreviewRunTest, ThrowerSheetShowsTheThreePoses) {
    writePicture(dir.file("guy2_throw.png"), 40, 40, [](int, int) { return kHeadBlue; });
    write("SpriteSheets.xml",
          "<SpriteSheets>\n<guy2_throw.png>\n<legs>0,0,20,30,0,20,30,0,0</legs>"
          "<torso>0,0,20,40,0,20,40,0,0</torso><arm>0,0,8,20,0,8,20,0,0</arm>"
          "<forearm1>0,0,6,12,0,6,12,0,0</forearm1><mudPie>0,0,10,10,0,10,10,0,0</mudPie>"
          "</guy2_throw.png>\n</SpriteSheets>");
    const std::string out = dir.file("thrower.png");
    // The bound below is 3 * (600 + 800) = 4200 pixels. It is strict, so legs and torso alone do
    // not reach it; some of the arm, forearm or pie must show too.
    ASSERT_EQ(preview({"--preview", "thrower", "male", "2", "mudPie", "--out", out}), 0);
    // Legs and torso at least, in each of the three cells.
    EXPECT_GT(count(out, [](engine::Color4B c) { return same(c, kHeadBlue); }),
              3 * (20 * 30 + 20 * 40));
}

TEST_F(PreviewRunTest, ThrowerStartsEveryPassAtRestAfterTheRelease) {
    // The girl's release swings her arm, which her reset leaves alone: the sheet's second
    // pass must still start from the pose a new thrower shows.
    writePicture(dir.file("girl1_throw.png"), 40, 40, [](int, int) { return kHeadBlue; });
    write("SpriteSheets.xml",
          "<SpriteSheets>\n<girl1_throw.png>\n<legs>0,0,20,30,0,20,30,0,0</legs>"
          "<lowerTorso>0,0,20,10,0,20,10,0,0</lowerTorso>"
          "<upperTorso>0,0,20,40,0,20,40,0,0</upperTorso><arm>0,0,30,8,0,30,8,0,0</arm>"
          "<forearm1>0,0,6,12,0,6,12,0,0</forearm1><bomb>0,0,10,30,0,10,30,0,0</bomb>"
          "</girl1_throw.png>\n</SpriteSheets>");
    host::ThrowerPreview thrower(kGenderFemale, 1, kWeaponBomb);
    thrower.showFrame(0);
    const auto atRest = host::drawnBounds(thrower.stage());
    // An empty result would compare equal to another empty one below, so the resting pose must
    // have bounds at all.
    ASSERT_TRUE(atRest);
    thrower.showFrame(2);
    // Without a visible change by frame 2, the last comparison would hold even if restart() did
    // nothing.
    ASSERT_NE(host::drawnBounds(thrower.stage()), atRest);
    thrower.restart();
    thrower.showFrame(0);
    EXPECT_EQ(host::drawnBounds(thrower.stage()), atRest);
}

TEST_F(PreviewRunTest, NothingToDrawFailsWithoutASheet) {
    const std::string out = dir.file("none.png");
    // Each run lacks one thing: the action, the root's parts, the skeleton file, or the scene's
    // pictures. They share one path, so a single check afterwards covers all four.
    EXPECT_EQ(preview({"--preview", "skeleton", "test.skel", "girl1_", "dance", "--out", out}), 1);
    EXPECT_EQ(preview({"--preview", "skeleton", "test.skel", "guy3_", "wave", "--out", out}), 1);
    EXPECT_EQ(preview({"--preview", "skeleton", "missing.skel", "girl1_", "wave", "--out", out}),
              1);
    EXPECT_EQ(preview({"--preview", "scene", "park", "male", "1", "bomb", "--out", out}), 1);
    EXPECT_FALSE(fs::exists(out));
    // A sheet that cannot be written is a failure too.
    write("blocker", "a file where a folder should be");
    // blocker is a plain file, so no folder of that name can be made and the write fails, although
    // this same sheet can be drawn.
    EXPECT_EQ(preview({"--preview", "skeleton", "test.skel", "girl1_", "wave", "--out",
                       dir.file("blocker/sheet.png")}),
              1);
}

TEST_F(PreviewRunTest, ThrowerWithBrokenSheetsFailsNamingWhatIsMissing) {
    // Enough to draw legs and torso, so in the row without a picture the absent PNG is the sole
    // reason to fail.
    const std::string catalogue =
        "<SpriteSheets>\n<guy2_throw.png>\n<legs>0,0,20,30,0,20,30,0,0</legs>"
        "<torso>0,0,20,40,0,20,40,0,0</torso></guy2_throw.png>\n</SpriteSheets>";
    struct Case {
        const char* name;
        bool picture;
        std::string sheets;  // SpriteSheets.xml, none when empty
        const char* reason;
    };
    // A hat alone ends in the same message as no catalogue: an entry for the picture is not
    // enough, it must hold a part the thrower uses.
    const Case cases[] = {
        {"no catalogue", true, "",
         "SpriteSheets.xml gives none of the thrower's parts in 'guy2_throw.png'"},
        {"no picture", false, catalogue, "the thrower's picture 'guy2_throw.png' is missing"},
        {"other parts only", true,
         "<SpriteSheets>\n<guy2_throw.png>\n<hat>0,0,20,30,0,20,30,0,0</hat>"
         "</guy2_throw.png>\n</SpriteSheets>",
         "SpriteSheets.xml gives none of the thrower's parts in 'guy2_throw.png'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sheets and textures cached by the row before could stand in for the files removed next.
        // fs::remove just returns false for an absent file, so the first row needs no special
        // case.
        SpriteSheetManager::clear();
        engine::TextureCache::getInstance()->removeAllTextures();
        fs::remove(dir.file("SpriteSheets.xml"));
        fs::remove(dir.file("guy2_throw.png"));
        if (!c.sheets.empty()) write("SpriteSheets.xml", c.sheets);
        if (c.picture)
            writePicture(dir.file("guy2_throw.png"), 40, 40, [](int, int) { return kHeadBlue; });
        // Two rows expect the same message, so the count of exactly one holds only if earlier
        // lines are gone.
        log.clear();
        const std::string out = dir.file("thrower.png");
        EXPECT_EQ(preview({"--preview", "thrower", "male", "2", "mudPie", "--out", out}), 1);
        EXPECT_FALSE(fs::exists(out));
        EXPECT_EQ(log.countContaining(std::string("preview: nothing to draw: ") + c.reason), 1u)
            << testing::PrintToString(log.lines());
    }
}

TEST_F(PreviewRunTest, SceneShowsTheExAtEachStandingPointForTheDevice) {
    // A male thrower of look 1 faces the girl ex of look 1, built from girl_idle.skel.
    std::string idle = kSkeleton;
    // The 12 characters replaced are the 8 of the Action tag and the 4 of wave; the frames stay as
    // they are.
    idle.replace(idle.find("<Action>wave"), 12, "<Action>idle");
    write("girl_idle.skel", idle);
    // Two screens of 1024 wide, so even the farthest point, at 1.85 screen widths or about 1894,
    // still lies on it.
    writePicture(dir.file("bg_office.png"), 2048, 768, [](int, int) { return kFloorGreen; });
    writePicture(dir.file("guy1_throw.png"), 40, 40, [](int, int) { return kThrowerOrange; });
    write("SpriteSheets.xml",
          "<SpriteSheets>\n<guy1_throw.png>\n<legs>0,0,20,30,0,20,30,0,0</legs>"
          "<torso>0,0,20,40,0,20,40,0,0</torso><arm>0,0,8,20,0,8,20,0,0</arm>"
          "<forearm1>0,0,6,12,0,6,12,0,0</forearm1><bomb>0,0,10,10,0,10,10,0,0</bomb>"
          "</guy1_throw.png>\n</SpriteSheets>");
    const float tabletScale = g_contentScaleFactor;

    struct Case {
        const char* size;
        float scale;  // the device's content scale
    };
    for (const Case& c : {Case{"1024x768", 1.0f}, Case{"960x640", 0.4688f}}) {
        SCOPED_TRACE(c.size);
        const std::string out = dir.file(std::string("scene-") + c.size + ".png");
        ASSERT_EQ(preview({"--preview", "scene", "office", "male", "1", "bomb", "--size", c.size,
                           "--out", out}),
                  0);
        // Every cell is the whole background at the device's scale.
        const host::ContactSheet layout(5, {0, 0, 2048 * c.scale, 768 * c.scale});
        const Sheet sheet(out);
        EXPECT_EQ(sheet.width(), layout.pixelWidth());
        EXPECT_EQ(sheet.height(), layout.pixelHeight());
        // The ex's torso is centred on its standing point: near, middle, then the far slots
        // from the farthest; the thrower's legs stand just under the aiming pivot.
        const float w = 1024 * c.scale;
        const float h = 768 * c.scale;
        const engine::Vec2 points[] = {{0.85f * w, 0.17f * h},
                                       {1.25f * w, 0.17f * h},
                                       {1.85f * w, 0.17f * h},
                                       {1.75f * w, 0.22f * h},
                                       {1.65f * w, 0.27f * h}};
        // At scale 1 this is about (184, 205), 10 under a pivot at 215. The 10 is in unscaled
        // units too, so the scale applies to the whole vector.
        const engine::Vec2 legs = engine::Vec2{0.18f * 1024, 0.28f * 768 - 10} * c.scale;
        for (int cell = 0; cell < 5; ++cell) {
            SCOPED_TRACE(cell);
            const engine::AffineTransform at = layout.cellTransform(cell);
            EXPECT_TRUE(same(sheet.at(at.apply(points[cell])), kHeadBlue));
            // The torso is 60 high and centred on the point, so it reaches 30 below. At 40 below
            // the floor must show again, or the ex is too low or too large.
            const engine::Vec2 below = points[cell] + engine::Vec2{0, -40 * c.scale};
            EXPECT_TRUE(same(sheet.at(at.apply(below)), kFloorGreen));
            EXPECT_TRUE(same(sheet.at(at.apply(legs)), kThrowerOrange));
        }
        // The device's constants last only as long as the preview.
        EXPECT_EQ(g_contentScaleFactor, tabletScale);
    }
}
