// Follow keeps the followed node in the middle of a 1024x768 screen, inside its boundary.
#include "engine/actions/Follow.h"
#include "tests/engine/actions/ActionFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class FollowTest : public ActionFixture {
protected:
    void SetUp() override {
        world = runningNode();
        hero = Node::create();
        world->addChild(hero);
    }
    // The hero's position is relative to the world, its parent. One frame must run before reading
    // the result, because the action moves the world only when stepped.
    Vec2 worldAfterHeroAt(Vec2 heroPosition) {
        hero->setPosition(heroPosition);
        step(1.0f / 60);
        return world->getPosition();
    }
    RefPtr<Node> world, hero;
};

TEST_F(FollowTest, WithoutBoundaryTheFollowedNodeStaysCentred) {
    world->runAction(Follow::create(hero));
    // The world moves so that the hero lands on the screen's middle, (512, 384): 512 - 100 = 412
    // and 384 - 50 = 334.
    EXPECT_EQ(worldAfterHeroAt({100, 50}), (Vec2{412, 334}));
    EXPECT_EQ(worldAfterHeroAt({-3000, 9000}), (Vec2{3512, -8616}));
}

TEST_F(FollowTest, TheViewStopsAtTheBoundaryEdges) {
    // The world may move between 1024 - 3000 = -1976 and 0 in x, and between 768 - 2000 = -1232
    // and 0 in y. A hero at x = 2900 would ask for 512 - 2900 = -2388 and gets -1976.
    world->runAction(Follow::create(hero, Rect{0, 0, 3000, 2000}));
    struct {
        Vec2 hero, world;
    } cases[] = {
        {{100, 100}, {0, 0}},            // near the low corner: clamped to it
        {{1500, 1000}, {-988, -616}},    // inside: centred
        {{2900, 1900}, {-1976, -1232}},  // near the high corner: clamped to it
    };
    for (const auto& c : cases) EXPECT_EQ(worldAfterHeroAt(c.hero), c.world);
}

TEST_F(FollowTest, AnAxisNoLargerThanTheScreenDoesNotMove) {
    // The odd starting y of 5 tells an axis left alone from one set to 0.
    world->setPosition(0, 5);
    world->runAction(Follow::create(hero, Rect{0, 0, 3000, 768}));
    EXPECT_EQ(worldAfterHeroAt({1500, 700}), (Vec2{-988, 5}));

    auto small = runningNode();
    small->setPosition(7, 8);
    auto inside = Node::create();
    small->addChild(inside);
    small->runAction(Follow::create(inside, Rect{0, 0, 500, 300}));
    inside->setPosition(400, 250);
    step(1.0f / 60);
    EXPECT_EQ(small->getPosition(), (Vec2{7, 8}));
}

TEST_F(FollowTest, EndsWhenTheFollowedNodeLeavesTheScreen) {
    world->runAction(Follow::create(hero));
    step(1.0f / 60);
    // The fixture still holds a reference, so the hero outlives its removal: leaving the scene is
    // enough to end the action.
    hero->removeFromParent();
    step(1.0f / 60);
    EXPECT_EQ(world->numberOfRunningActions(), 0u);
}

TEST_F(FollowTest, FollowingNothingIsRefused) {
    LogCapture logged;
    EXPECT_FALSE(Follow::create(nullptr));
    EXPECT_EQ(logged.countContaining("no node to follow"), 1u);
}

}  // namespace
