/*
 * Checks what a Sprite takes from a SpriteFrame or texture: its box, the trimmed picture's place
 * in it, rotation and blend, and what is left when there is no picture. The textures are blank, as
 * the tests look at the node's state and draw nothing. The last test covers the SpriteBatchNode
 * that sprites are added to.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// The premultiplied flag only tells the texture how to regard the pixels; the surface is blank
// either way. The texture takes the surface over, so nothing here frees it.
RefPtr<Texture2D> blankTexture(int w, int h, bool premultiplied = false) {
    return Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), premultiplied);
}

}  // namespace

TEST(Sprite, TrimmedFrameSitsAtItsOffsetInsideTheUntrimmedBox) {
    RefPtr<Texture2D> texture = blankTexture(64, 64);
    RefPtr<SpriteFrame> frame =
        SpriteFrame::createWithTexture(texture, {4, 8, 10, 6}, false, {2, -1}, {20, 12});
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 12}));
    EXPECT_EQ(sprite->getTextureRect(), (Rect{4, 8, 10, 6}));

    // The position is half the spare room plus the frame's offset: (20 - 10) / 2 + 2 = 7 and (12 -
    // 6) / 2 - 1 = 2. A flip negates the frame's offset on its axis: 5 - 2 = 3 and 3 + 1 = 4.
    struct Case {
        bool flipX, flipY;
        Vec2 offset;
    };
    // Flipping mirrors the trimmed picture's place inside the box as well as the picture.
    for (const Case& c : {Case{false, false, {7, 2}}, Case{true, false, {3, 2}},
                          Case{false, true, {7, 4}}, Case{true, true, {3, 4}}}) {
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        EXPECT_EQ(sprite->getOffsetPosition(), c.offset) << c.flipX << c.flipY;
    }
}

TEST(Sprite, DisplayFrameRoundTrips) {
    RefPtr<Texture2D> texture = blankTexture(64, 64);
    RefPtr<Texture2D> other = blankTexture(64, 64);
    RefPtr<SpriteFrame> a = SpriteFrame::createWithTexture(texture, {0, 0, 8, 8});
    // Differs from the first frame in texture, rect, rotation, offset and original size, so a
    // field that setDisplayFrame left behind would show in one direction or the other.
    RefPtr<SpriteFrame> b =
        SpriteFrame::createWithTexture(other, {8, 0, 16, 8}, true, {1, 1}, {18, 10});
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(a);
    EXPECT_TRUE(sprite->isFrameDisplayed(a));
    EXPECT_FALSE(sprite->isFrameDisplayed(b));

    sprite->setDisplayFrame(b);
    EXPECT_EQ(sprite->getTexture(), other.get());
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_TRUE(sprite->isFrameDisplayed(b));
    // Compared field by field rather than by pointer, since the returned frame need not be the
    // object that was set.
    RefPtr<SpriteFrame> shown = sprite->displayFrame();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getTexture(), other.get());
    EXPECT_EQ(shown->getRect(), b->getRect());
    EXPECT_TRUE(shown->isRotated());
    EXPECT_EQ(shown->getOffset(), b->getOffset());
    EXPECT_EQ(shown->getOriginalSize(), b->getOriginalSize());

    // Back to the first frame: its untrimmed, unrotated state returns completely.
    sprite->setDisplayFrame(a);
    EXPECT_TRUE(sprite->isFrameDisplayed(a));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getOffsetPosition(), (Vec2{0, 0}));

    LogCapture log;
    sprite->setDisplayFrame(nullptr);
    EXPECT_TRUE(sprite->isFrameDisplayed(a));
    EXPECT_EQ(log.countContaining("null display frame"), 1u);
}

TEST(Sprite, BlendFollowsTheTexturesAlphaUnlessChosen) {
    RefPtr<Texture2D> straight = blankTexture(4, 4);
    RefPtr<Texture2D> premultiplied = blankTexture(4, 4, true);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(straight);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::alphaNonPremultiplied());
    sprite->setTexture(premultiplied);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::alphaPremultiplied());

    sprite->setBlendFunc(BlendFunc::additive());
    // Left to itself the sprite would now go back to the non-premultiplied blend; an explicit
    // setBlendFunc ends that following, even across texture changes.
    sprite->setTexture(straight);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::additive());
}

TEST(Sprite, MissingPictureGivesAnEmptySprite) {
    LogCapture log;
    RefPtr<Sprite> sprite = Sprite::create("no/such/picture.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{}));
    EXPECT_EQ(sprite->displayFrame(), nullptr);
    EXPECT_GE(log.countAtLeast(LogLevel::Warning), 1u);
    // A frame, unlike a sprite, cannot be made without a texture: the factory gives null.
    EXPECT_EQ(SpriteFrame::createWithTexture(nullptr, {0, 0, 1, 1}), nullptr);
}

TEST(Sprite, NamedFramesComeFromTheFrameCache) {
    RefPtr<Texture2D> texture = blankTexture(32, 32);
    RefPtr<SpriteFrame> frame =
        SpriteFrame::createWithTexture(texture, {16, 0, 8, 12}, true, {1, 0}, {10, 12});
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "sprite-test-frame.png");
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("sprite-test-frame.png");
    // Taken out before the checks: the sprite must keep what it needs without the cache, and the
    // shared cache keeps no trace for later tests.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("sprite-test-frame.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    // The size is the untrimmed one as given, width and height not swapped although the frame is
    // rotated.
    EXPECT_EQ(sprite->getContentSize(), (Size{10, 12}));

    LogCapture log;
    RefPtr<Sprite> unknown = Sprite::createWithSpriteFrameName("no-such-frame.png");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->getTexture(), nullptr);
    EXPECT_EQ(log.countContaining("no-such-frame.png"), 1u);
}

TEST(SpriteBatchNode, TakesOnlySprites) {
    LogCapture log;
    EXPECT_EQ(SpriteBatchNode::createWithTexture(nullptr), nullptr);
    RefPtr<Texture2D> texture = blankTexture(16, 16);
    RefPtr<SpriteBatchNode> batch = SpriteBatchNode::createWithTexture(texture);
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->getTexture(), texture.get());
    batch->addChild(Sprite::createWithTexture(texture, {0, 0, 8, 8}));
    batch->addChild(Node::create());
    // The plain node is turned away and logged, so only the sprite counts.
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(log.countContaining("only sprites"), 1u);
}
