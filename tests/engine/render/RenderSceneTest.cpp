/*
 * Draws small scenes through a headless SDL renderer and checks the result by reading pixels back
 * and by counting which kinds of SDL call the frame took. The fixture writes its pictures into a
 * temporary directory, points the resource root there and hands a 96x96 software renderer to the
 * director. Most tests then add nodes to the running scene, step the director once and read
 * colours. A few drive the renderer directly between beginFrame and endFrame to reach polylines,
 * render targets or hand-built quads. The director, the texture cache and the file utilities are
 * shared by the whole process, so the fixture has to put them back after a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "helpers/PictureFiles.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Width and height of the frame in pixels. Sample points and sprite positions below are worked out
// for 96, so changing it means reworking them.
constexpr int kFrame = 96;
// Lies on the corner between pixels 47 and 48 on both axes, so an unscaled 16x16 sprite placed
// here covers pixels 40 to 55 and its quadrants meet exactly at this point.
const Vec2 kCentre{48, 48};

// A 16x16 picture in four quadrants, so every turn and mirror shows: red top-left, green
// top-right, blue bottom-left, white bottom-right.
Color4B quadrants(int x, int y, int width, int height) {
    // Row 0 is the top of the picture, so a large y means bottom. For 16x16, pixel (8, 7) is right
    // but not bottom and comes out green.
    const bool right = x >= width / 2, bottom = y >= height / 2;
    if (!bottom) return right ? kGreen : kRed;
    return right ? kWhite : kBlue;
}

// A 32x32 sheet holding a 16x8 quadrant picture turned a quarter clockwise at (8, 4), the way a
// packer stores it: the region is 8 wide and 16 high, and the picture's left column is its top
// row. Everything else is transparent.
Color4B sheet(int x, int y) {
    // Worked through: sheet pixel (8, 4) is region (0, 0), which is picture pixel (0, 7), blue.
    // Sheet pixel (15, 4) is region (7, 0), picture pixel (0, 0), red. The picture's top-left has
    // moved to the top right, as a clockwise quarter turn does.
    const int rx = x - 8, ry = y - 4;
    if (rx < 0 || ry < 0 || rx >= 8 || ry >= 16) return {0, 0, 0, 0};
    // Region (rx, ry) holds picture pixel (ry, 7 - rx).
    return quadrants(ry, 7 - rx, 16, 8);
}

// Owns the temporary pictures, the renderer and the scene for one test. The director gets a raw
// pointer to the renderer, so whoever replaces m_renderer must call setRenderer again before the
// next step.
class RenderSceneTest : public ::testing::Test {
protected:
    // Stops at the first failed assertion, in which case googletest skips the test body but still
    // runs TearDown.
    void SetUp() override {
        m_dir = m_temp.path();
        ASSERT_FALSE(m_dir.empty());
        ASSERT_TRUE(writePicture(m_dir / "quad.png", 16, 16,
                                 [](int x, int y) { return quadrants(x, y, 16, 16); }));
        ASSERT_TRUE(writePicture(m_dir / "sheet.png", 32, 32, sheet));
        // Read before it is overwritten on the next line, because TearDown has to restore it for
        // tests that load other resources in the same process.
        m_savedRoot = FileUtils::getInstance()->getResourceRoot();
        FileUtils::getInstance()->setResourceRoot(m_dir.string());

        // SDL's own drawing: these cases are about the SDL call each quad takes.
        m_renderer =
            SdlRenderer::createHeadless(kFrame, kFrame, {}, SdlRenderer::SoftwareDrawing::Sdl);
        ASSERT_TRUE(m_renderer);
        director()->setFrameSize({kFrame, kFrame});
        director()->setRenderer(m_renderer.get());
        m_scene = Scene::create();
        director()->runWithScene(m_scene);
    }
    // Order matters: the director lets go of its scene and of the renderer pointer while the
    // renderer still exists, and only then is the renderer destroyed. Reversed, the director would
    // hold a dangling pointer for a moment.
    void TearDown() override {
        director()->reset();
        director()->setRenderer(nullptr);
        // The cache outlives the test. Emptying it keeps pictures loaded from this temporary
        // directory, and filter settings changed on them, out of the next test.
        TextureCache::getInstance()->removeAllTextures();
        m_renderer.reset();
        FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }
    static Director* director() { return Director::getInstance(); }

    // A 16x16 sprite in the middle of the frame. With no further change, the centres of its
    // quadrants lie 4 points from kCentre along both axes.
    RefPtr<Sprite> quadSprite() {
        RefPtr<Sprite> sprite = Sprite::create("quad.png");
        sprite->setPosition(kCentre);
        return sprite;
    }
    // Steps the director by zero, which draws the running scene once. Pixel reads and frameCounts
    // afterwards describe that frame.
    void drawFrame() { director()->step(0); }
    // Reads the frame pixel at an offset from the centre, y up. The sum is cut to whole pixels:
    // offset (-4, 4) reads pixel (44, 52), and (-1, 8) reads (47, 56).
    Color4B at(Vec2 offset) {
        return m_renderer->readPixel(static_cast<int>(kCentre.x + offset.x),
                                     static_cast<int>(kCentre.y + offset.y));
    }

    // Declared first, so it is destroyed last, after the scene and the renderer.
    TempDir m_temp;
    fs::path m_dir;
    std::string m_savedRoot;
    std::unique_ptr<SdlRenderer> m_renderer;
    RefPtr<Scene> m_scene;
};

// The kind of draw call a sprite should become. Each value pairs with one counter in frameCounts,
// which must read 1 while the other two read 0.
enum class Path { Copy, RotatedCopy, Geometry };

// One placement of the quadrant picture, with the draw call and the colours it must give. The
// colours have to hold for smooth and blocky sampling alike, so sample points should keep clear of
// the borders between quadrants.
struct SpriteCase {
    const char* name;
    std::function<RefPtr<Node>(RefPtr<Sprite>)> build;  // puts the sprite into a subtree
    Path path;
    std::vector<std::pair<Vec2, Color4B>> expected;  // offsets from the centre, y up
    // Turned off the quarter turns: a smooth picture goes as triangles instead of a turned copy.
    bool offQuarterTurn = false;
};

// Changes the sprite in place and returns the same object as a node, so that a case's build
// function can stay a single expression.
RefPtr<Node> as(RefPtr<Sprite> sprite, const std::function<void(Sprite&)>& change) {
    change(*sprite);
    return sprite;
}

}  // namespace

// Runs the whole table twice, blocky and then smooth. Colours are expected to agree in both
// passes; the kind of draw call may differ for cases that set offQuarterTurn.
TEST_F(RenderSceneTest, SpritesLandWhereTheirTransformsPutThem) {
    const std::vector<SpriteCase> cases = {
        {"upright",
         [](auto s) { return as(s, [](Sprite&) {}); },
         Path::Copy,
         {{{-4, 4}, kRed},
          {{4, 4}, kGreen},
          {{-4, -4}, kBlue},
          {{4, -4}, kWhite},
          {{10, 0}, kBlack}}},
        {"scaled 2x",
         [](auto s) { return as(s, [](Sprite& n) { n.setScale(2); }); },
         Path::Copy,
         {{{-8, 8}, kRed}, {{8, -8}, kWhite}, {{14, 14}, kGreen}, {{18, 0}, kBlack}}},
        {"quarter turn clockwise",
         [](auto s) { return as(s, [](Sprite& n) { n.setRotation(90); }); },
         Path::RotatedCopy,
         {{{4, 4}, kRed}, {{4, -4}, kGreen}, {{-4, 4}, kBlue}, {{-4, -4}, kWhite}}},
        {"eighth turn, scaled",
         [](auto s) {
             // The red quadrant's centre starts at (-4, 4), scale 2 takes it to (-8, 8), and 45
             // degrees clockwise brings it to about (0, 11.3). That is where the sample (0, 11)
             // comes from; the other three lie at the same distance on the axes.
             return as(s, [](Sprite& n) {
                 n.setRotation(45);
                 n.setScale(2);
             });
         },
         Path::RotatedCopy,
         {{{0, 11}, kRed}, {{11, 0}, kGreen}, {{-11, 0}, kBlue}, {{0, -11}, kWhite}},
         true},
        {"flipped across",
         [](auto s) { return as(s, [](Sprite& n) { n.setFlipX(true); }); },
         Path::RotatedCopy,
         {{{-4, 4}, kGreen}, {{4, 4}, kRed}, {{4, -4}, kBlue}}},
        {"flipped upside down",
         [](auto s) { return as(s, [](Sprite& n) { n.setFlipY(true); }); },
         Path::RotatedCopy,
         {{{-4, 4}, kBlue}, {{-4, -4}, kRed}, {{4, 4}, kWhite}}},
        {"mirrored by a negative scale",
         [](auto s) { return as(s, [](Sprite& n) { n.setScaleX(-1); }); },
         Path::RotatedCopy,
         {{{4, 4}, kRed}, {{-4, -4}, kWhite}}},
        {"skewed",
         [](auto s) { return as(s, [](Sprite& n) { n.setSkewX(20); }); },
         Path::Geometry,
         {{{-3, 5}, kRed}, {{3, -5}, kWhite}, {{9, 6}, kGreen}}},
        {"turned inside a stretched parent",
         [](auto s) {
             // Stretching after turning shears the picture, which a turned rectangle cannot
             // express, so triangles are needed. Green's centre (4, 4) turns to about (5.7, 0),
             // and the parent's doubled x puts it near (11.3, 0). Red lies on the y axis and stays
             // near (0, 5.7).
             s->setRotation(45);
             // The parent stands at kCentre instead, so the sprite must give up its own offset or
             // it would be moved twice.
             s->setPosition(0, 0);
             RefPtr<Node> parent = Node::create();
             parent->setPosition(kCentre);
             parent->setScaleX(2);
             parent->addChild(s);
             return parent;
         },
         Path::Geometry,
         {{{0, 5}, kRed},
          {{11, 0}, kGreen},
          {{-11, 0}, kBlue},
          {{0, -5}, kWhite},
          {{14, 0}, kGreen}}},
    };
    // The paths above are those of a blocky picture; the software renderer smooths a turned
    // copy more slowly than it fills triangles.
    for (bool smooth : {false, true}) {
        for (const SpriteCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (smooth ? ", smooth" : ", blocky"));
            RefPtr<Sprite> sprite = quadSprite();
            // Both branches set the filter, so that a setting left on a shared texture by an
            // earlier pass cannot decide how this one is drawn.
            if (smooth)
                sprite->getTexture()->setAntiAliasTexParameters();
            else
                sprite->getTexture()->setAliasTexParameters();
            // The counters are compared with exactly one draw, so the previous case's sprite has
            // to go first.
            m_scene->removeAllChildren();
            m_scene->addChild(c.build(sprite));
            drawFrame();
            // For example, the eighth turn expects a rotated copy when blocky and triangles when
            // smooth, while the quarter turn expects a rotated copy in both passes.
            const Path path = smooth && c.offQuarterTurn ? Path::Geometry : c.path;
            const SdlRenderer::Counts& counts = m_renderer->frameCounts();
            EXPECT_EQ(counts.copies, path == Path::Copy ? 1 : 0);
            EXPECT_EQ(counts.rotatedCopies, path == Path::RotatedCopy ? 1 : 0);
            EXPECT_EQ(counts.geometry, path == Path::Geometry ? 1 : 0);
            for (const auto& [offset, colour] : c.expected)
                EXPECT_TRUE(nearColour(at(offset), colour)) << "at " << offset.x << "," << offset.y;
        }
    }
}

// Puts the sprite over a full background and compares three quadrants with worked-out colours.
// Green is left unchecked; red, blue and white are enough to tell tint, opacity and blend apart.
TEST_F(RenderSceneTest, ColourOpacityAndBlendModulateThePicture) {
    // A change to the sprite or its parent, the colour behind it, and the colours expected on top.
    struct Case {
        const char* name;
        std::function<void(Sprite&, Node& parent)> change;
        Color4B background;
        Color4B red, blue, white;  // what the red, blue and white quadrants become
    };
    // The numbers follow from the 0 to 255 scale. Opacity 128 over black turns 255 into 128.
    // Adding to grey gives 100 + 255, capped at 255, or 100 + 128 = 228 at half strength. Tint 128
    // and opacity 128 together give 255 * 128/255 * 128/255, about 64.
    const std::vector<Case> cases = {
        {"tinted red",
         [](Sprite& s, Node&) {
             s.setColor({255, 0, 0});
         },
         kBlack, kRed, kBlack, kRed},
        {"half opaque",
         [](Sprite& s, Node&) { s.setOpacity(128); },
         kBlack,
         {128, 0, 0, 255},
         {0, 0, 128, 255},
         {128, 128, 128, 255}},
        {"half opaque through its parent",
         [](Sprite&, Node& parent) {
             // The opacity is set before cascading is switched on, and the sprite is already a
             // child, so switching it on has to pass the existing value down.
             parent.setOpacity(128);
             parent.setCascadeOpacityEnabled(true);
         },
         kBlack,
         {128, 0, 0, 255},
         {0, 0, 128, 255},
         {128, 128, 128, 255}},
        {"added to grey",
         [](Sprite& s, Node&) { s.setBlendFunc(BlendFunc::additive()); },
         {100, 100, 100, 255},
         {255, 100, 100, 255},
         {100, 100, 255, 255},
         kWhite},
        {"added to grey at half strength",
         [](Sprite& s, Node&) {
             s.setBlendFunc(BlendFunc::additive());
             s.setOpacity(128);
         },
         {100, 100, 100, 255},
         {228, 100, 100, 255},
         {100, 100, 228, 255},
         {228, 228, 228, 255}},
        {"tinted grey, faded and skewed",
         [](Sprite& s, Node&) {
             s.setColor({128, 128, 128});
             s.setOpacity(128);
             s.setSkewX(20);
         },
         kBlack,
         {64, 0, 0, 255},
         {0, 0, 64, 255},
         {64, 64, 64, 255}},
        {"tinted and turned",
         [](Sprite& s, Node&) {
             // A blue tint keeps only the blue channel: red becomes black, while blue and white
             // both become blue. The half turn then moves these to opposite corners, which the
             // samples below follow.
             s.setColor({0, 0, 255});
             s.setRotation(180);
         },
         kBlack, kBlack, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scene->removeAllChildren();
        RefPtr<LayerColor> background = LayerColor::create(c.background);
        // Added before the parent node at the same z order, so that it lies beneath the sprite.
        m_scene->addChild(background);
        RefPtr<Node> parent = Node::create();
        m_scene->addChild(parent);
        RefPtr<Sprite> sprite = quadSprite();
        parent->addChild(sprite);
        // Applied once the sprite is in the tree, so the change has to take effect on a node that
        // is already attached.
        c.change(*sprite, *parent);
        drawFrame();
        // Where the quadrants are after the change: a half turn swaps the corners.
        const float turn = sprite->getRotation() == 180 ? -1.0f : 1.0f;
        // With turn at -1 the red sample (-4, 4) becomes (4, -4), where a half turn puts that
        // quadrant.
        EXPECT_TRUE(nearColour(at(Vec2{-4, 4} * turn), c.red)) << "red quadrant";
        EXPECT_TRUE(nearColour(at(Vec2{-4, -4} * turn), c.blue)) << "blue quadrant";
        EXPECT_TRUE(nearColour(at(Vec2{4, -4} * turn), c.white)) << "white quadrant";
        // Pixel (78, 78), well outside the sprite, shows that its tint or opacity did not leak
        // into the background.
        EXPECT_TRUE(nearColour(at({30, 30}), c.background)) << "background";
    }
}

// Switches the filter on one texture between two frames, so the second setting must also reach a
// texture that has already been drawn.
TEST_F(RenderSceneTest, FilteringIsSmoothOrBlockyAsTheTextureSays) {
    RefPtr<Sprite> sprite = quadSprite();
    // Four pixels for one picture pixel leaves room to sample close to the border without touching
    // it.
    sprite->setScale(4);
    m_scene->addChild(sprite);
    // Just left of the red-green border, where smooth sampling mixes the two.
    const Vec2 nearBorder{-1, 8};
    sprite->getTexture()->setAliasTexParameters();
    drawFrame();
    EXPECT_TRUE(nearColour(at(nearBorder), kRed, 0));
    sprite->getTexture()->setAntiAliasTexParameters();
    drawFrame();
    const Color4B mixed = at(nearBorder);
    // The pixel's centre is half a pixel, or 0.125 of a picture pixel, left of the border. Linear
    // sampling there takes about 0.375 of green, so g is near 96 and r near 159. The limits of 40
    // and 215 leave slack for rounding while still ruling out plain red.
    EXPECT_GT(mixed.g, 40);
    EXPECT_LT(mixed.r, 215);
}

// Two sprites lie exactly on top of each other, so the colour seen tells which was drawn last.
TEST_F(RenderSceneTest, DrawOrderFollowsZOrderAndSkipsInvisibleSubtrees) {
    RefPtr<Sprite> front = quadSprite();
    front->setColor({255, 0, 0});
    RefPtr<Sprite> back = quadSprite();
    back->setColor({0, 255, 0});
    m_scene->addChild(front, 2);
    m_scene->addChild(back, 1);  // added later, drawn earlier
    RefPtr<Node> hidden = Node::create();
    hidden->setVisible(false);
    RefPtr<Sprite> child = quadSprite();
    // Covers pixels 60 to 75 across, clear of the other two sprites, and has the highest z order
    // of the three through its parent. If it were drawn, the sample at offset (20, 0) would show
    // it.
    child->setPosition(kCentre + Vec2{20, 0});
    hidden->addChild(child);
    m_scene->addChild(hidden, 3);
    drawFrame();
    // Falls in the white quadrant, where a tint shows unchanged: red from the front sprite, green
    // if the order were wrong.
    EXPECT_TRUE(nearColour(at({4, -4}), kRed));
    EXPECT_TRUE(nearColour(at({20, 0}), kBlack));
    // Two copies for the visible sprites. A third would mean the hidden node's child was still
    // submitted, even if nothing of it showed.
    EXPECT_EQ(m_renderer->frameCounts().copies, 2);
}

// Draws a picture stored turned in its sheet and expects it the right way up, with size and
// quadrants as if it had been stored upright.
TEST_F(RenderSceneTest, RotatedSheetFrameShowsUpright) {
    Texture2D* texture = TextureCache::getInstance()->addImage("sheet.png");
    ASSERT_TRUE(texture);
    // The frame keeps the upright size; the sheet holds it 8 wide and 16 high.
    RefPtr<SpriteFrame> frame =
        SpriteFrame::createWithTexture(texture, {8, 4, 16, 8}, true, {0, 0}, {16, 8});
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(kCentre);
    sprite->setScale(2);
    m_scene->addChild(sprite);
    drawFrame();
    EXPECT_EQ(sprite->getContentSize(), (Size{16, 8}));
    // The stored quarter turn must be undone by a copy, plain or rotated, without falling back to
    // triangles.
    EXPECT_EQ(m_renderer->frameCounts().geometry, 0);
    // At scale 2 the frame spans 32 by 16, from -16 to 16 across and -8 to 8 up, so (-8, 4) is the
    // middle of its red quadrant.
    EXPECT_TRUE(nearColour(at({-8, 4}), kRed));
    EXPECT_TRUE(nearColour(at({8, 4}), kGreen));
    EXPECT_TRUE(nearColour(at({-8, -4}), kBlue));
    EXPECT_TRUE(nearColour(at({8, -4}), kWhite));
    EXPECT_TRUE(nearColour(at({0, 12}), kBlack));  // beyond the frame's 8-point height
}

// The layer stands at the origin, bottom left, and fills columns 0 to 19 and rows 0 to 9. Pixel
// (19, 9) is its far corner; the two black samples lie just past its top and its right side.
TEST_F(RenderSceneTest, LayerColorFillsItsContentSize) {
    m_scene->addChild(LayerColor::create({0, 0, 255, 255}, 20, 10));
    drawFrame();
    EXPECT_TRUE(nearColour(m_renderer->readPixel(19, 9), kBlue));
    EXPECT_TRUE(nearColour(m_renderer->readPixel(19, 11), kBlack));
    EXPECT_TRUE(nearColour(m_renderer->readPixel(21, 5), kBlack));
    EXPECT_EQ(m_renderer->frameCounts().solids, 1);
}

// Stacks three fills and three pictures so that each begins where the one below ends, then looks
// along column 10 for a black row. Rounding the edges of neighbours differently would leave such a
// gap.
TEST_F(RenderSceneTest, PiecesThatMeetOffWholePixelsLeaveNoRowOpen) {
    // A box of stacked fills with pictures on it, as a speech bubble builds it, every edge
    // between pixels: the plain picture, then mirrored both ways, then mirrored across.
    const float edges[] = {0.6f, 30.6f, 36.2f, 46.2f};
    // Four edges make three fills, of heights 30, 5.6 and 10. The loop compares i + 1 so that the
    // upper edge stays inside the array.
    for (size_t i = 0; i + 1 < std::size(edges); ++i) {
        auto fill = LayerColor::create(kWhite, 20, edges[i + 1] - edges[i]);
        fill->setPosition(0, edges[i]);
        m_scene->addChild(fill);
    }
    const Vec2 scales[] = {{1, 1}, {-1, -1}, {-1, 1}};
    for (size_t i = 0; i < std::size(scales); ++i) {
        auto picture = quadSprite();
        picture->setScaleX(scales[i].x);
        picture->setScaleY(scales[i].y);
        // Half a picture height above the top fill's edge, then 16 for each further picture:
        // centres at 54.2, 70.2 and 86.2, edges at 46.2, 62.2, 78.2 and 94.2.
        picture->setPosition(10, 46.2f + 8 + 16 * static_cast<float>(i));
        m_scene->addChild(picture);
    }
    drawFrame();
    // The stack runs from 0.6 to 94.2, so rows 0 and 94 are only partly covered. They are left
    // unchecked, as rounding may settle them either way.
    for (int y = 1; y < 94; ++y)
        EXPECT_FALSE(nearColour(m_renderer->readPixel(10, y), kBlack)) << "row " << y << " open";
    EXPECT_TRUE(nearColour(m_renderer->readPixel(10, 95), kBlack));
}

// Draws straight through the renderer without the scene. The translation by 20 puts the square
// between 30.5 and 50.5 across, while its rows stay at 10.5 to 30.5.
TEST_F(RenderSceneTest, PolylinesJoinTheirPointsAndCloseWhenAsked) {
    // Through pixel centres, so each edge covers exactly one row or column.
    const Vec2 square[] = {{10.5f, 10.5f}, {30.5f, 10.5f}, {30.5f, 30.5f}, {10.5f, 30.5f}};
    // An open line has three edges; closing it adds the one from the last point back to the first.
    // That is the left side, at column 30, the one sample that differs between the passes.
    for (bool closed : {false, true}) {
        SCOPED_TRACE(closed);
        m_renderer->beginFrame(kBlack);
        m_renderer->drawPolyline(square, 4, closed, kGreen,
                                 AffineTransform::identity().translate(20, 0));
        m_renderer->drawPolyline(square, 1, false, kRed, AffineTransform::identity());
        m_renderer->endFrame();
        EXPECT_TRUE(nearColour(m_renderer->readPixel(40, 10), kGreen));  // bottom edge
        EXPECT_TRUE(nearColour(m_renderer->readPixel(50, 20), kGreen));  // right edge
        EXPECT_TRUE(nearColour(m_renderer->readPixel(40, 20), kBlack));  // inside
        EXPECT_TRUE(nearColour(m_renderer->readPixel(30, 20), closed ? kGreen : kBlack));
        EXPECT_EQ(m_renderer->frameCounts().lines, 1);  // a single point draws nothing
    }
}

// Fills an offscreen texture and shows it through a sprite in the same frame. The quadrants must
// come out the same way up, not mirrored top to bottom.
TEST_F(RenderSceneTest, RenderTargetHoldsWhatWasDrawnIntoIt) {
    RefPtr<Texture2D> target = Texture2D::createRenderTarget(32, 32);
    ASSERT_TRUE(target);
    RefPtr<Sprite> inside = Sprite::create("quad.png");
    // Centred in the 32x32 target and doubled to 32x32, the picture fills it exactly.
    inside->setPosition(16, 16);
    inside->setScale(2);

    RefPtr<Sprite> shown = Sprite::createWithTexture(target);
    shown->setPosition(kCentre);
    m_scene->addChild(shown);

    m_renderer->beginFrame(kBlack);
    ASSERT_TRUE(m_renderer->pushRenderTarget(*target));
    // Clears the target, not the screen, because the target is pushed at this point.
    m_renderer->clear({0, 0, 0, 0});
    inside->visit(*m_renderer, AffineTransform::identity());
    // Has to come before the scene is visited; otherwise the scene would be drawn into the very
    // texture it shows.
    m_renderer->popRenderTarget();
    m_scene->visit(*m_renderer, AffineTransform::identity());
    m_renderer->endFrame();

    EXPECT_EQ(shown->getContentSize(), (Size{32, 32}));
    EXPECT_TRUE(nearColour(at({-8, 8}), kRed));
    EXPECT_TRUE(nearColour(at({8, 8}), kGreen));
    EXPECT_TRUE(nearColour(at({-8, -8}), kBlue));
    EXPECT_TRUE(nearColour(at({8, -8}), kWhite));
}

// Three wrong uses must each fail quietly with one log entry: pushing an ordinary picture, popping
// with nothing pushed, and asking for a target of zero width.
TEST_F(RenderSceneTest, RenderTargetMisuseIsRefusedAndLogged) {
    LogCapture log;
    Texture2D* picture = TextureCache::getInstance()->addImage("quad.png");
    ASSERT_TRUE(picture);
    EXPECT_FALSE(m_renderer->pushRenderTarget(*picture));
    m_renderer->popRenderTarget();
    EXPECT_EQ(Texture2D::createRenderTarget(0, 8), nullptr);
    // Exactly three, so loading the picture after the capture began must not log a warning either.
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 3u);

    // A frame that forgets to pop still ends on the screen.
    RefPtr<Texture2D> target = Texture2D::createRenderTarget(8, 8);
    m_scene->addChild(LayerColor::create(kBlue));
    m_renderer->beginFrame(kBlack);
    ASSERT_TRUE(m_renderer->pushRenderTarget(*target));
    // Ends the frame with the target still pushed. The following frame must reach the screen, or
    // the blue layer would be missing from the pixel read there.
    m_renderer->endFrame();
    drawFrame();
    EXPECT_TRUE(nearColour(m_renderer->readPixel(50, 50), kBlue));
}

// The first frame ties the texture to the first renderer, and SDL destroys a renderer's textures
// along with it. Drawing on the second renderer works only if the pixels can be supplied again.
TEST_F(RenderSceneTest, TexturesOutliveTheRendererTheyWereDrawnOn) {
    m_scene->addChild(quadSprite());
    drawFrame();
    LogCapture log;
    // The new renderer is built before the assignment destroys the old one. Until setRenderer
    // runs, the director still points at the old one, so no step may come in between.
    m_renderer = SdlRenderer::createHeadless(kFrame, kFrame);
    ASSERT_TRUE(m_renderer);
    director()->setRenderer(m_renderer.get());
    drawFrame();
    EXPECT_TRUE(nearColour(at({-4, 4}), kRed));
    EXPECT_TRUE(nearColour(at({4, -4}), kWhite));
    EXPECT_EQ(log.countAtLeast(LogLevel::Warning), 0u);
}

// Saves the frame, loads the file back and checks its size and one pixel, then checks that a path
// in a missing directory fails with one log entry.
TEST_F(RenderSceneTest, ScreenshotIsThePngOfTheFrame) {
    m_scene->addChild(quadSprite());
    drawFrame();
    const fs::path file = m_dir / "shots" / "frame.png";
    // Needed because saveScreenshot does not create directories, as the failing call at the end of
    // this test relies on.
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(m_renderer->saveScreenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded);
    // Fixes the byte order to red, green, blue, alpha, so the pixel can be read byte by byte
    // whatever layout the loader chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, kFrame);
    EXPECT_EQ(rgba->h, kFrame);
    // Rows of the file run top down: the red quadrant's centre is at row 96 - 52 - 1.
    const auto* pixel = static_cast<uint8_t*>(rgba->pixels) + (kFrame - 53) * rgba->pitch + 44 * 4;
    EXPECT_TRUE(nearColour({pixel[0], pixel[1], pixel[2], pixel[3]}, kRed));
    SDL_FreeSurface(rgba);

    LogCapture log;
    EXPECT_FALSE(m_renderer->saveScreenshot((m_dir / "no-such-dir" / "x.png").string()));
    EXPECT_EQ(log.countContaining("screenshot"), 1u);
}

// Tells two coordinate systems apart: readPixel counts frame pixels from the bottom left, while
// targetPixel counts pixels of the whole output from the top.
TEST_F(RenderSceneTest, LetterboxedFrameLeavesBarsBlack) {
    // A 48x48 frame shown at twice its size in the middle of the 96x96 picture would not fit;
    // a 40x20 frame at scale 2 leaves bars above and below.
    director()->setFrameSize({40, 20});
    // The frame covers output columns 8 to 87 (8 + 40 * 2 = 88) and rows 28 to 67 (28 + 20 * 2 =
    // 68). What lies outside must stay black.
    m_renderer->setViewport({40, 20}, {8, 28}, 2);
    m_scene->setContentSize({40, 20});
    m_scene->addChild(LayerColor::create(kWhite, 40, 20));
    drawFrame();
    EXPECT_TRUE(nearColour(m_renderer->readPixel(0, 0), kWhite));
    // The last pixel of the 40x20 frame, which shows that readPixel takes the offset and the scale
    // into account.
    EXPECT_TRUE(nearColour(m_renderer->readPixel(39, 19), kWhite));
    auto targetPixel = [&](int x, int y) {
        uint8_t rgba[4];
        const SDL_Rect rect{x, y, 1, 1};
        SDL_RenderReadPixels(m_renderer->getSdlRenderer(), &rect, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return Color4B{rgba[0], rgba[1], rgba[2], rgba[3]};
    };
    EXPECT_TRUE(nearColour(targetPixel(48, 10), kBlack));  // bar above
    EXPECT_TRUE(nearColour(targetPixel(48, 48), kWhite));  // frame
    EXPECT_TRUE(nearColour(targetPixel(48, 80), kBlack));  // bar below
    EXPECT_TRUE(nearColour(targetPixel(4, 48), kBlack));   // bar beside
}

namespace {

// A picture in memory of the given pixel format, pixel by pixel (row 0 at the top).
SDL_Surface* surfaceOf(int width, int height, Uint32 format,
                       const std::function<Color4B(int x, int y)>& pixel) {
    // Pixels are written in one known byte order first and converted at the end, so the loop need
    // not know the requested format. The caller gets a new surface; the tests here hand it to
    // Texture2D and do not free it themselves.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color4B c = pixel(x, y);
            // Steps rows by pitch and not by width * 4, since SDL may pad rows.
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    if (format == SDL_PIXELFORMAT_RGBA32) return surface;
    // Conversion can lose detail: RGB24 drops alpha altogether, and ARGB4444 keeps four bits a
    // channel, which still tells 0 and 255 apart.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// A busy opaque picture: gradients across both axes, so smoothing and turning show.
Color4B gradient(int x, int y) {
    // Stays in range for the pictures used here: at (15, 15) it gives 225, 225 and 45. From 18 on,
    // x * 15 would pass 255 and wrap round.
    return {static_cast<uint8_t>(x * 15), static_cast<uint8_t>(y * 15),
            static_cast<uint8_t>(255 - x * 7 - y * 7), 255};
}

}  // namespace

// Checks isOpaque for formats with and without alpha, for a colour key, for a render target and
// after a change of pixels.
TEST_F(RenderSceneTest, OpacityOfAPictureIsFoundWhenItsPixelsArrive) {
    struct Case {
        const char* name;
        Uint32 format;
        Color4B corner;  // the top-left pixel; the rest is opaque grey
        bool opaque;
    };
    const Case cases[] = {
        {"no alpha channel", SDL_PIXELFORMAT_RGB24, {0, 0, 0, 0}, true},
        {"alpha channel, all solid", SDL_PIXELFORMAT_RGBA32, {9, 9, 9, 255}, true},
        {"one pixel at 254", SDL_PIXELFORMAT_RGBA32, {9, 9, 9, 254}, false},
        {"one clear pixel, 16 bits", SDL_PIXELFORMAT_ARGB4444, {9, 9, 9, 0}, false},
        {"all solid, 16 bits", SDL_PIXELFORMAT_ARGB4444, {9, 9, 9, 255}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Texture2D> texture =
            Texture2D::createWithSurface(surfaceOf(5, 3, c.format, [&](int x, int y) {
                // Both coordinates start at 0, so the sum is 0 at the top-left pixel alone. A
                // single pixel below full alpha has to be enough to make the picture not opaque.
                return x + y == 0 ? c.corner : Color4B{90, 90, 90, 255};
            }));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->isOpaque(), c.opaque);
    }
    SDL_Surface* keyed = surfaceOf(4, 4, SDL_PIXELFORMAT_RGB24, gradient);
    // The gradient's pixel (0, 0) is exactly (0, 0, 255), so the key makes a hole in a surface
    // that has no alpha channel.
    SDL_SetColorKey(keyed, SDL_TRUE, SDL_MapRGB(keyed->format, 0, 0, 255));
    EXPECT_FALSE(Texture2D::createWithSurface(keyed)->isOpaque()) << "a colour key lets through";
    EXPECT_FALSE(Texture2D::createRenderTarget(4, 4)->isOpaque());

    // New pixels decide anew.
    RefPtr<Texture2D> texture =
        Texture2D::createWithSurface(surfaceOf(2, 2, SDL_PIXELFORMAT_RGB24, gradient));
    // Replaces opaque pixels with ones at alpha 4, so an answer remembered from creation would be
    // wrong.
    texture->setPixels(surfaceOf(2, 2, SDL_PIXELFORMAT_RGBA32, [](int, int) {
        return Color4B{1, 2, 3, 4};
    }));
    EXPECT_FALSE(texture->isOpaque());
}

// The same 16x16 picture drawn from an opaque texture (not blended) and from one that has a
// clear column beside it (blended) must give the same frame, pixel for pixel, however it is
// placed, over a background that blending would show through.
TEST_F(RenderSceneTest, OpaquePicturesDrawTheSameWithoutBlending) {
    RefPtr<Texture2D> opaque =
        Texture2D::createWithSurface(surfaceOf(16, 16, SDL_PIXELFORMAT_RGB24, gradient));
    // The clear column is white at alpha 0 and lies just outside the region the sprite shows. If
    // smooth sampling reached past the region, it would mix in and the frames would differ.
    RefPtr<Texture2D> seeThrough =
        Texture2D::createWithSurface(surfaceOf(17, 16, SDL_PIXELFORMAT_RGBA32, [](int x, int y) {
            return x == 16 ? Color4B{255, 255, 255, 0} : gradient(x, y);
        }));
    ASSERT_TRUE(opaque->isOpaque());
    ASSERT_FALSE(seeThrough->isOpaque());

    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        // Whether the opaque texture may be drawn with blending off. A tint leaves alpha at full
        // strength, so it may; fading and additive blending need what is behind.
        bool blendSkipped;
    };
    const std::vector<Case> cases = {
        {"upright", [](Sprite&) {}, true},
        {"scaled smooth", [](Sprite& s) { s.setScale(3.3f); }, true},
        {"scaled blocky",
         [](Sprite& s) {
             s.getTexture()->setAliasTexParameters();
             s.setScale(2.5f);
         },
         true},
        {"turned a quarter", [](Sprite& s) { s.setRotation(90); }, true},
        {"turned 30 degrees and skewed",
         [](Sprite& s) {
             s.setRotation(30);
             s.setSkewX(10);
             s.setScale(2);
         },
         true},
        {"tinted",
         [](Sprite& s) {
             s.setColor({200, 100, 50});
         },
         true},
        {"faded", [](Sprite& s) { s.setOpacity(200); }, false},
        {"additive", [](Sprite& s) { s.setBlendFunc(BlendFunc::additive()); }, false},
    };
    // Draws one case with the given texture and returns all pixels row by row, so pixel (x, y) is
    // at y * kFrame + x.
    auto frameOf = [&](Texture2D* texture, const Case& c) {
        m_scene->removeAllChildren();
        m_scene->addChild(LayerColor::create({40, 160, 90, 255}));
        // The blocky case changes the filter on the texture itself, which lives on through later
        // cases, so the setting is put back each time.
        texture->setAntiAliasTexParameters();
        RefPtr<Sprite> sprite = Sprite::createWithTexture(texture, Rect{0, 0, 16, 16});
        sprite->setPosition(kCentre);
        c.change(*sprite);
        m_scene->addChild(sprite);
        drawFrame();
        std::vector<Color4B> pixels;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) pixels.push_back(m_renderer->readPixel(x, y));
        return pixels;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Color4B> plain = frameOf(opaque.get(), c);
        // Read right after the draw, while the texture still carries the blend mode that this case
        // gave it.
        EXPECT_EQ(opaque->deviceModulation().blendMode == SDL_BLENDMODE_NONE, c.blendSkipped);
        if (!c.blendSkipped) continue;  // both blend: nothing to compare
        const std::vector<Color4B> blended = frameOf(seeThrough.get(), c);
        EXPECT_NE(seeThrough->deviceModulation().blendMode, SDL_BLENDMODE_NONE);
        int differing = 0;
        // Compared exactly, without the tolerance of the colour checks elsewhere, since leaving
        // out the blend must not change even a rounding step.
        for (size_t i = 0; i < plain.size(); ++i) differing += !(plain[i] == blended[i]);
        EXPECT_EQ(differing, 0);
        // The picture was drawn at all: its top-left pixel is dark red, not the background.
        EXPECT_FALSE(
            plain[static_cast<size_t>(kCentre.y) * kFrame + static_cast<size_t>(kCentre.x)] ==
            (Color4B{40, 160, 90, 255}));
    }
}

// A sprite that was drawn in another state and then changed keeps nothing of that state: its
// frame is the one the same setup gives when its quad is put together by hand, from the sprite's
// own properties, and drawn with a transform worked out afresh. The history turns, mirrors,
// scales, tints and moves it and shows another picture, so a stale quad, turn or transform shows.
TEST_F(RenderSceneTest, SpritesChangedAfterDrawingDrawLikeTheirQuadBuiltAfresh) {
    struct Case {
        const char* name;
        std::function<void(Node& parent, Sprite& sprite)> change;
    };
    const std::vector<Case> cases = {
        {"upright", [](Node&, Sprite&) {}},
        {"scaled",
         [](Node&, Sprite& s) {
             s.setScaleX(2.3f);
             s.setScaleY(1.7f);
         }},
        {"turned", [](Node&, Sprite& s) { s.setRotation(30); }},
        {"turned as in its history", [](Node&, Sprite& s) { s.setRotation(17); }},
        {"skewed", [](Node&, Sprite& s) { s.setSkewX(20); }},
        {"mirrored",
         [](Node&, Sprite& s) {
             s.setFlipX(true);
             s.setRotation(45);
         }},
        {"upside down", [](Node&, Sprite& s) { s.setFlipY(true); }},
        {"another picture",
         [](Node&, Sprite& s) {
             s.setTextureRect(Rect{4, 0, 8, 12});
         }},
        {"tinted",
         [](Node&, Sprite& s) {
             s.setColor({200, 100, 50});
         }},
        {"faded", [](Node&, Sprite& s) { s.setOpacity(120); }},
        {"under a moved parent", [](Node& p, Sprite&) { p.setPosition(7.5f, -3.25f); }},
        {"under a turned parent",
         [](Node& p, Sprite& s) {
             // At its usual place (48, 48), the turn of 60 degrees counterclockwise and the scale
             // of 1.5 would carry the sprite to about x = -26, off the frame. From (10, 4) it
             // lands near (2, 16), so part of it shows.
             p.setRotation(-60);
             p.setScale(1.5f);
             s.setPosition(10, 4);
         }},
    };
    // Builds a fresh parent and sprite. With history, they are drawn once in a different state and
    // then set back property by property, so both variants reach the case's change with equal
    // properties.
    auto setUp = [&](const Case& c, bool withHistory) {
        m_scene->removeAllChildren();
        RefPtr<Node> parent = Node::create();
        RefPtr<Sprite> sprite = quadSprite();
        parent->addChild(sprite);
        m_scene->addChild(parent);
        if (withHistory) {
            parent->setPosition(3, 5);
            parent->setRotation(12);
            sprite->setRotation(17);
            sprite->setFlipX(true);
            sprite->setFlipY(true);
            sprite->setScale(1.5f);
            sprite->setColor({10, 20, 30});
            sprite->setTextureRect(Rect{8, 8, 8, 8});
            // Without this draw the history would leave no trace: anything kept from drawing
            // exists only once a frame has been made.
            drawFrame();
            parent->setPosition(0, 0);
            parent->setRotation(0);
            sprite->setRotation(0);
            sprite->setFlipX(false);
            sprite->setFlipY(false);
            sprite->setScale(1);
            sprite->setColor({255, 255, 255});
            // The whole of the 16x16 picture again. Any property added to the history above needs
            // a matching line here, or the two variants would differ for that reason alone.
            sprite->setTextureRect(Rect{0, 0, 16, 16});
        }
        c.change(*parent, *sprite);
        return std::make_pair(parent, sprite);
    };
    auto pixels = [&] {
        std::vector<Color4B> all;
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame; ++x) all.push_back(m_renderer->readPixel(x, y));
        return all;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp(c, true);
        drawFrame();
        const std::vector<Color4B> drawn = pixels();

        // Clears the scene and builds the case anew without history. This sprite is not drawn
        // itself; its properties are read to fill the quad.
        auto [parent, sprite] = setUp(c, false);
        // The quad below takes tint and opacity as they are, which presumes pixels with straight
        // alpha.
        ASSERT_FALSE(sprite->getTexture()->hasPremultipliedAlpha());
        TexturedQuad quad;
        quad.texture = sprite->getTexture();
        quad.quad = {sprite->getOffsetPosition(), sprite->getVertexRect().size};
        quad.region = sprite->getTextureRect();
        quad.flipX = sprite->isFlipX();
        quad.flipY = sprite->isFlipY();
        const Color3B tint = sprite->getColor();
        quad.color = {tint.r, tint.g, tint.b, sprite->getOpacity()};
        quad.blend = sprite->getBlendFunc();
        // Runs from the inside out: sprite to parent, parent to scene, scene to its own parent
        // space, then design size to frame. Swapping two steps would turn or scale about the wrong
        // point.
        const AffineTransform world =
            sprite->nodeToParentTransform().concat(parent->nodeToParentTransform().concat(
                m_scene->nodeToParentTransform().concat(director()->designToFrameTransform())));
        m_renderer->beginFrame(kBlack);
        m_renderer->drawQuad(quad, world);
        m_renderer->endFrame();
        const std::vector<Color4B> afresh = pixels();

        int differing = 0, shown = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            differing += !(drawn[i] == afresh[i]);
            shown += !(afresh[i] == kBlack);
        }
        EXPECT_EQ(differing, 0);
        // Two empty frames would also be equal, so at least one pixel must differ from the black
        // background.
        EXPECT_GT(shown, 0);
    }
}

// A quad that joins the batch of the quad before it draws what it would draw starting a batch
// of its own, whatever it shares with that quad and whatever it changes.
TEST_F(RenderSceneTest, QuadsJoiningABatchDrawAsTheyWouldAlone) {
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        // Counts quads, not batches, so two quads sharing a batch still give 2. The one at opacity
        // 0 is left out, which gives 1.
        int triangleQuads;  // in the frame with the quad before
    };
    const std::vector<Case> cases = {
        {"the same picture", [](Sprite&) {}, 2},
        {"tinted",
         [](Sprite& s) {
             s.setColor({200, 100, 50});
         },
         2},
        {"faded", [](Sprite& s) { s.setOpacity(120); }, 2},
        {"faded away", [](Sprite& s) { s.setOpacity(0); }, 1},
        {"mirrored and scaled",
         [](Sprite& s) {
             s.setFlipX(true);
             s.setScale(1.25f);
         },
         2},
        {"another region",
         [](Sprite& s) {
             s.setTextureRect(Rect{4, 0, 8, 12});
         },
         2},
        {"added light", [](Sprite& s) { s.setBlendFunc(BlendFunc::additive()); }, 2},
    };
    // The right half of the frame, where the quad under test lies.
    auto rightHalf = [&] {
        // The quad before is centred at x = 24 and reaches about 11.3 to either side, so it ends
        // well left of column 48. What is compared here comes from the quad under test.
        std::vector<Color4B> pixels;
        for (int y = 0; y < kFrame; ++y)
            for (int x = kFrame / 2; x < kFrame; ++x) pixels.push_back(m_renderer->readPixel(x, y));
        return pixels;
    };
    // Makes a new sprite on each call, so the joined and the lone drawing start from the same
    // untouched state.
    auto spriteUnderTest = [](const Case& c) {
        RefPtr<Sprite> sprite = Sprite::create("quad.png");
        sprite->setPosition(72, 48);
        sprite->setRotation(40);
        c.change(*sprite);
        return sprite;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_scene->removeAllChildren();
        RefPtr<Sprite> before = Sprite::create("quad.png");
        before->setPosition(24, 48);
        before->setRotation(30);
        m_scene->addChild(before);
        m_scene->addChild(spriteUnderTest(c));
        drawFrame();
        EXPECT_EQ(m_renderer->frameCounts().geometry, c.triangleQuads);
        const std::vector<Color4B> joined = rightHalf();

        m_scene->removeAllChildren();
        m_scene->addChild(spriteUnderTest(c));
        drawFrame();
        EXPECT_EQ(rightHalf(), joined);
    }
}
