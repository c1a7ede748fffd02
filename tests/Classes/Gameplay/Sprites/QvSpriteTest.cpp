/*
 * Checks the geometry, drawing, colouring and collider data of the sprite classes without a
 * window. Transforms are compared with matrices worked out by hand, and drawing goes to a renderer
 * that only stores the quads it is given. The content scale factor belongs to the shared Director,
 * so the test that changes it runs in a fixture that puts it back to 1.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "Gameplay/Sprites/QvCollidableSprite.h"
#include "Gameplay/Sprites/QvNodeRGBA.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelBMFont.h"

using namespace engine;

namespace {

// The pixels do not matter to the tests; the texture only supplies a size for the frame to be cut
// from.
RefPtr<Texture2D> blankTexture(int w, int h) {
    return Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
}

// Keeps the quads a draw asked for.
class QuadRecorder : public Renderer {
public:
    Size outputSize() const override { return {1024, 768}; }
    void beginFrame(Color4B) override {}
    void endFrame() override {}
    // Leaves out the transform, so the stored quads are in the sprite's own coordinates.
    void drawQuad(const TexturedQuad& quad, const AffineTransform&) override {
        quads.push_back(quad);
    }
    void drawSolidRect(const Rect&, Color4B, BlendFunc, const AffineTransform&) override {}
    void drawPolyline(const Vec2*, size_t, bool, Color4B, const AffineTransform&) override {}
    bool pushRenderTarget(Texture2D&) override { return false; }
    void popRenderTarget() override {}
    void clear(Color4B) override {}
    void prepareTexture(Texture2D&) override {}

    std::vector<TexturedQuad> quads;
};

// The tolerance absorbs float rounding in sines and cosines; the label names the failing case.
void expectTransform(const AffineTransform& t, const AffineTransform& want, const char* label) {
    constexpr float kEps = 1e-4f;
    EXPECT_NEAR(t.a, want.a, kEps) << label;
    EXPECT_NEAR(t.b, want.b, kEps) << label;
    EXPECT_NEAR(t.c, want.c, kEps) << label;
    EXPECT_NEAR(t.d, want.d, kEps) << label;
    EXPECT_NEAR(t.tx, want.tx, kEps) << label;
    EXPECT_NEAR(t.ty, want.ty, kEps) << label;
}

class QvSpriteScaled : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early, so the factor of 2 cannot leak into later
    // tests.
    ~QvSpriteScaled() override { Director::getInstance()->setContentScaleFactor(1); }
};

}  // namespace

TEST(QvSprite, NodeToParentTransformFollowsTheDepthTurns) {
    struct Case {
        const char* label;
        Size size;
        Vec2 anchor, position, scale;
        float rotation, rotationX, rotationY, skewX, skewY;
        bool ignoreAnchor;
        // Fields are a, b, c, d, tx, ty, with x' = a*x + c*y + tx and y' = b*x + d*y + ty.
        AffineTransform want;
    };
    // A positive turn puts -sin into b, which is clockwise when y points up.
    const float c30 = std::cos(degreesToRadians(30)), s30 = std::sin(degreesToRadians(30));
    const float c45 = std::cos(degreesToRadians(45)), s45 = std::sin(degreesToRadians(45));
    // The translation must carry the anchor to the position. In the quarter turn the anchor is
    // (50, 50) and the matrix 0, -1, 1, 0 sends it to (50, -50), so the translation is (-50, 50).
    // In the skew case tan 45 = 1 sends it to (100, 50), hence (-100, -50). In the last case the
    // anchor is (5, 10), and a turn of -30 about Y makes b positive.
    const Case cases[] = {
        // Equal depth turns are no depth turn: only the plain rotation counts.
        {"equal turns, no rotation",
         {0, 0},
         {0, 0},
         {0, 0},
         {1, 1},
         0,
         30,
         30,
         0,
         0,
         false,
         AffineTransform::make(1, 0, 0, 1, 0, 0)},
        {"equal turns keep the plain rotation",
         {0, 0},
         {0, 0},
         {5, 6},
         {1, 1},
         45,
         30,
         30,
         0,
         0,
         false,
         AffineTransform::make(c45, -s45, s45, c45, 5, 6)},
        // Rotation X turns the Y axis only; the plain rotation is then ignored.
        {"rotation X alone",
         {0, 0},
         {0, 0},
         {0, 0},
         {1, 1},
         90,
         30,
         0,
         0,
         0,
         false,
         AffineTransform::make(1, 0, s30, c30, 0, 0)},
        {"rotation Y alone",
         {0, 0},
         {0, 0},
         {0, 0},
         {1, 1},
         0,
         0,
         30,
         0,
         0,
         false,
         AffineTransform::make(c30, -s30, 0, 1, 0, 0)},
        {"anchor folded into the translation",
         {100, 100},
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         0,
         0,
         0,
         0,
         0,
         false,
         AffineTransform::make(1, 0, 0, 1, -50, -50)},
        {"anchor under a quarter turn",
         {100, 100},
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         90,
         0,
         0,
         0,
         0,
         false,
         AffineTransform::make(0, -1, 1, 0, -50, 50)},
        {"ignored anchor cancels out",
         {100, 100},
         {0.5f, 0.5f},
         {10, 20},
         {1, 1},
         0,
         0,
         0,
         0,
         0,
         true,
         AffineTransform::make(1, 0, 0, 1, 10, 20)},
        // Skew applies first, then the anchor is taken off through the whole matrix.
        {"skew with anchor",
         {100, 100},
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         0,
         0,
         0,
         45,
         0,
         false,
         AffineTransform::make(1, 0, 1, 1, -100, -50)},
        {"scaled depth turns",
         {10, 20},
         {0.5f, 0.5f},
         {0, 0},
         {2, 3},
         0,
         30,
         -30,
         0,
         0,
         false,
         AffineTransform::make(2 * c30, 2 * s30, 3 * s30, 3 * c30, -5 * c30 * 2 - 10 * s30 * 3,
                               -5 * s30 * 2 - 10 * c30 * 3)},
    };
    // A new sprite for each case keeps properties of one from carrying over to the next.
    for (const Case& c : cases) {
        RefPtr<QvSprite> sprite = QvSprite::create();
        sprite->setContentSize(c.size);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(c.position);
        sprite->setScaleX(c.scale.x);
        sprite->setScaleY(c.scale.y);
        sprite->setRotation(c.rotation);
        sprite->setRotationX(c.rotationX);
        sprite->setRotationY(c.rotationY);
        sprite->setSkewX(c.skewX);
        sprite->setSkewY(c.skewY);
        sprite->ignoreAnchorPointForPosition(c.ignoreAnchor);
        expectTransform(sprite->nodeToParentTransform(), c.want, c.label);
    }
}

TEST(QvSprite, ChangingOnlyRotationXRecomputesTheCachedTransform) {
    RefPtr<QvSprite> sprite = QvSprite::create();
    // Reading the transform fills the cache and clears the dirty mark, which is what gives the
    // next checks their meaning.
    const AffineTransform before = sprite->nodeToParentTransform();
    EXPECT_FALSE(sprite->isTransformDirty());
    sprite->setRotationX(30);
    EXPECT_TRUE(sprite->isTransformDirty());
    EXPECT_NE(sprite->nodeToParentTransform(), before);
    // Makes both turns equal, which counts as no depth turn, so the first transform must come
    // back.
    sprite->setRotationY(30);
    expectTransform(sprite->nodeToParentTransform(), before, "equal again");
}

TEST_F(QvSpriteScaled, TextureRectanglesAreDrawnAtTheirSizeTimesTheFactor) {
    Director::getInstance()->setContentScaleFactor(2);
    RefPtr<Texture2D> texture = blankTexture(256, 256);
    // The arguments after the texture are the rectangle in it, whether it is rotated, the trim
    // offset and the untrimmed size.
    RefPtr<SpriteFrame> frame =
        SpriteFrame::createWithTexture(texture, {8, 4, 64, 32}, false, {3, -2}, {70, 40});
    RefPtr<QvSprite> sprite = QvSprite::create();
    sprite->setDisplayFrame(frame);

    // The content size comes from the untrimmed size, 70 x 40 times 2, while the quad takes the
    // trimmed rectangle, 64 x 32 times 2. getTextureRect gives the rectangle back unscaled.
    EXPECT_EQ(sprite->getContentSize(), (Size{140, 80}));
    EXPECT_EQ(sprite->getVertexRect(), (Rect{16, 8, 128, 64}));
    // The spare room is 140 - 128 = 12 across and 80 - 64 = 16 down; half of it is (6, 8), and
    // adding (6, -4) gives (12, 4).
    EXPECT_EQ(sprite->getTextureRect(), (Rect{8, 4, 64, 32}));
    // The trim offset scales with the quad: (6, -4) plus half the box's spare room.
    EXPECT_EQ(sprite->getOffsetPosition(), (Vec2{12, 4}));
    sprite->setFlipX(true);
    // Flipping negates the scaled trim offset in x: -6 + 6 = 0. The y part stays.
    EXPECT_EQ(sprite->getOffsetPosition(), (Vec2{0, 4}));
    sprite->setFlipX(false);

    QuadRecorder recorder;
    sprite->draw(recorder, AffineTransform::identity());
    ASSERT_EQ(recorder.quads.size(), 1u);
    // The quad sits at the offset position with the scaled size, and the region is the scaled
    // rectangle.
    EXPECT_EQ(recorder.quads[0].quad, (Rect{12, 4, 128, 64}));
    EXPECT_EQ(recorder.quads[0].region, (Rect{16, 8, 128, 64}));

    // The one-rectangle form is upright and untrimmed.
    sprite->setTextureRect({0, 0, 64, 32});
    // Without a trim the content size is the rectangle itself times the factor: 128 x 64.
    EXPECT_EQ(sprite->getContentSize(), (Size{128, 64}));
    EXPECT_FALSE(sprite->isTextureRectRotated());
}

TEST(QvSprite, FactoriesGiveNoneWithoutAPicture) {
    // The form without arguments makes a usable sprite that has no picture; the forms that name
    // one give an empty pointer if it cannot be found.
    EXPECT_TRUE(QvSprite::create());
    EXPECT_FALSE(QvSprite::create("missing/qv-picture.png"));
    EXPECT_FALSE(QvSprite::createWithSpriteFrameName("no-such-frame.png"));
}

TEST(QvNodeRGBA, ColourReachesDirectSpritesAndLabelsOnly) {
    RefPtr<QvNodeRGBA> group = QvNodeRGBA::create();
    RefPtr<QvSprite> part = QvSprite::create();
    RefPtr<LabelBMFont> label = LabelBMFont::create("", "no-font.fnt");
    RefPtr<QvNodeRGBA> nested = QvNodeRGBA::create();
    RefPtr<QvSprite> nestedPart = QvSprite::create();
    RefPtr<Node> plain = Node::create();
    // The tree is built before the colour is set, because the colour is handed to the children
    // present at that moment.
    nested->addChild(nestedPart);
    group->addChild(part);
    group->addChild(label);
    group->addChild(nested);
    group->addChild(plain);

    const Color3B red{200, 10, 10};
    group->setColor(red);
    EXPECT_EQ(group->getColor(), red);
    EXPECT_EQ(part->getColor(), red);
    EXPECT_EQ(label->getColor(), red);
    // The nested group is not coloured, so the colour cannot reach the sprite inside it either.
    EXPECT_EQ(nested->getColor(), Color3B::white());
    EXPECT_EQ(nestedPart->getColor(), Color3B::white());
    EXPECT_EQ(plain->getColor(), Color3B::white());
}

TEST(QvCollidableSprite, TakesOnlyTheExtentsOfItsShape) {
    struct Case {
        ColliderData given;
        ColliderData kept;
    };
    // A circle keeps only its first extent and a box all four. An unknown kind such as 7 is kept
    // as the kind, with every extent at zero.
    const Case cases[] = {
        {{kColliderCircle, {4, 5}, 12, 1, 2, 3}, {kColliderCircle, {}, 12, 0, 0, 0}},
        // A box may reach below its centre on both sides: c = -10, d = 20 spans 20 below to
        // 10 below along the local y axis.
        {{kColliderBox, {-3, 7}, 5, 6, -10, 20}, {kColliderBox, {}, 5, 6, -10, 20}},
        {{7, {1, 1}, 5, 6, 7, 8}, {7, {}, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        RefPtr<QvCollidableSprite> sprite = QvCollidableSprite::create(c.given);
        EXPECT_EQ(sprite->data.kind, c.kept.kind);
        // The offset is moved out of the collider data into colliderOffset, so the data itself is
        // centred on the sprite.
        EXPECT_EQ(sprite->data.offset, Vec2{});
        EXPECT_EQ(sprite->colliderOffset, c.given.offset);
        EXPECT_FLOAT_EQ(sprite->data.a, c.kept.a);
        EXPECT_FLOAT_EQ(sprite->data.b, c.kept.b);
        EXPECT_FLOAT_EQ(sprite->data.c, c.kept.c);
        EXPECT_FLOAT_EQ(sprite->data.d, c.kept.d);
        // Passing the sprite to itself shows that it does not report a collision with itself.
        EXPECT_FALSE(sprite->willCollide(sprite.get()));
    }
}
