/*
 * Runs sprite actions on freshly built nodes and checks rotation, colour, opacity, scale, anchor
 * and shown frame afterwards. The timed QvSkew is driven by hand through startWithTarget and then
 * update, while the instant actions go through runAction and are checked straight after it. Misuse
 * is observed through engine::MessageBox, whose list of shown boxes is shared by the tests and is
 * therefore emptied around each one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "Gameplay/QvActions/QvActions.h"
#include "Gameplay/Sprites/QvSprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MessageBox.h"

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

namespace {

class QvActionsTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so the list is empty when a test body
    // starts and nothing shown in it reaches the next test.
    QvActionsTest() { engine::MessageBox::reset(); }
    ~QvActionsTest() override { engine::MessageBox::reset(); }
};

RefPtr<SkelFrame> frameOf(engine::Texture2D* texture, Vec2 anchor) {
    // The rectangle lies within the 16 by 16 textures the tests pass in, so their frames differ
    // just in the anchor.
    RefPtr<SkelFrame> frame = SkelFrame::create(texture, {2, 2, 8, 8});
    frame->anchorPoint = anchor;
    return frame;
}

}  // namespace

TEST_F(QvActionsTest, QvSkewTurnsTheShortWayAfterFolding) {
    struct Case {
        float fromX, fromY, toX, toY;
        float halfX, halfY, endX, endY;
    };
    // Row two: 370 folds to 10, so X moves +10 to reach 20 and stands at 15 halfway; 400 folds to
    // 40 and Y moves -140, passing -30. Row three: -200 folds to -20 and 170 is 190 away, more
    // than half a turn, so X moves -170 instead, through -105 to -190. The end may thus differ
    // from the requested angle by a full turn.
    const Case cases[] = {
        // 170 to -170 goes through 180, +20, not -340.
        {170, 0, -170, 0, 180, 0, 190, 0},
        // X folds by half turns, Y by whole turns.
        {370, 400, 20, -100, 15, -30, 20, -100},
        {-200, -370, 170, 175, -105, -97.5f, -190, -185},
        {0, 0, 90, -90, 45, -45, 90, -90},
    };
    for (const Case& c : cases) {
        RefPtr<QvSprite> sprite = QvSprite::create();
        sprite->setRotationX(c.fromX);
        sprite->setRotationY(c.fromY);
        RefPtr<QvSkew> skew = QvSkew::create(1, {c.toX, c.toY});
        skew->startWithTarget(sprite);
        skew->update(0.5f);
        EXPECT_FLOAT_EQ(sprite->getRotationX(), c.halfX) << c.fromX;
        EXPECT_FLOAT_EQ(sprite->getRotationY(), c.halfY) << c.fromY;
        skew->update(1);
        EXPECT_FLOAT_EQ(sprite->getRotationX(), c.endX) << c.fromX;
        EXPECT_FLOAT_EQ(sprite->getRotationY(), c.endY) << c.fromY;
        // The plain skew is not touched.
        EXPECT_FLOAT_EQ(sprite->getSkewX(), 0);
        EXPECT_TRUE(cloneOf(*skew));
    }
}

TEST_F(QvActionsTest, InstantActionsSetTheirValuesAtOnce) {
    RefPtr<QvSprite> sprite = QvSprite::create();
    sprite->runAction(QvToTint::create(10, 20, 30, 40));
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(sprite->getOpacity(), 40);
    sprite->runAction(QvToScale::create({2, 3}));
    EXPECT_EQ(sprite->getScaleX(), 2);
    EXPECT_EQ(sprite->getScaleY(), 3);
    // The skew pair lands in the X and Y rotations, the same properties QvSkew moves.
    sprite->runAction(QvToSkew::create({15, -15}));
    EXPECT_EQ(sprite->getRotationX(), 15);
    EXPECT_EQ(sprite->getRotationY(), -15);
    sprite->runAction(QvToRotation::create(33));
    EXPECT_EQ(sprite->getRotation(), 33);
    sprite->runAction(QvToOpacity::create(7));
    EXPECT_EQ(sprite->getOpacity(), 7);

    // Opacity reaches sprites only.
    RefPtr<Node> group = Node::create();
    // A plain Node is passed over silently here, unlike with the four actions in the reporting
    // test.
    group->runAction(QvToOpacity::create(7));
    EXPECT_EQ(group->getOpacity(), 255);
    EXPECT_TRUE(engine::MessageBox::shown().empty());
}

TEST_F(QvActionsTest, ToImageShowsItsFrameWithTheFramesAnchor) {
    RefPtr<engine::Texture2D> texture = engine::Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RefPtr<SkelFrame> frame = frameOf(texture, {0.2f, 0.8f});
    RefPtr<QvSprite> sprite = QvSprite::create();
    sprite->runAction(ToImage::create(frame));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.2f, 0.8f}));

    // Already shown: the anchor set since stays.
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->runAction(ToImage::create(frame));
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    // Without a frame nothing happens, not even on a node that is no sprite.
    RefPtr<Node> group = Node::create();
    group->runAction(ToImage::create(nullptr));
    sprite->runAction(ToImage::create(nullptr));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_TRUE(engine::MessageBox::shown().empty());
}

TEST_F(QvActionsTest, ActionsOnNodesThatAreNoQvSpriteAreReported) {
    RefPtr<engine::Texture2D> texture = engine::Texture2D::createWithSurface(
        SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    RefPtr<SkelFrame> frame = frameOf(texture, {});
    struct Case {
        std::function<void(Node*)> run;
        // The whole text is compared, line number included, so a case fails as soon as the action
        // reports another number.
        const char* text;
    };
    const Case cases[] = {
        {[&](Node* n) { ToImage::create(frame)->startWithTarget(n); },
         "Classes/Gameplay/AnimatableSkeleton function:startWithTarget line:108"},
        {[](Node* n) {
             QvToSkew::create({1, 2})->startWithTarget(n);
         },
         "Classes/Gameplay/QvActions function:startWithTarget line:37"},
        {[](Node* n) { QvToTint::create(1, 2, 3, 4)->startWithTarget(n); },
         "Classes/Gameplay/QvActions function:startWithTarget line:80"},
        {[](Node* n) {
             QvSkew::create(1, {1, 2})->startWithTarget(n);
         },
         "Classes/Gameplay/QvActions function:startWithTarget line:92"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty list, so the single record asserted below is its own, and
        // index 0 exists once the size check has passed.
        engine::MessageBox::reset();
        // An engine sprite is still not the game's sprite.
        RefPtr<engine::Sprite> sprite = engine::Sprite::create();
        c.run(sprite);
        ASSERT_EQ(engine::MessageBox::shown().size(), 1u) << c.text;
        EXPECT_EQ(engine::MessageBox::shown()[0],
                  (engine::MessageBox::Record{"Assert error", c.text}));
        // White shows that QvToTint stopped at its report: had it gone on, the sprite would be 1,
        // 2, 3.
        EXPECT_EQ(sprite->getColor(), engine::Color3B::white()) << c.text;
    }

    // Every step of a QvSkew on such a node is reported too, after its start.
    engine::MessageBox::reset();
    RefPtr<Node> node = Node::create();
    RefPtr<QvSkew> skew = QvSkew::create(1, {1, 2});
    skew->startWithTarget(node);
    skew->update(0.5f);
    // One box comes from the start and one from the step, hence index 1 for the step.
    ASSERT_EQ(engine::MessageBox::shown().size(), 2u);
    EXPECT_EQ(engine::MessageBox::shown()[1].text,
              "Classes/Gameplay/QvActions function:update line:161");
}
