// The throw's camera keeps the projectile at one place on the screen on every layout.
#include "App/Constants.h"
#include "Gameplay/Play/FollowWithResSupport.h"
#include "tests/engine/actions/ActionFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Each case runs the action for a single step and reads where the layer ended up, so the result is
// a placement and not a gradual approach.
class FollowWithResSupportTest : public ActionFixture {
protected:
    // The scale is a global that the cases change, so it goes back to the tablet's 1 for later
    // tests.
    ~FollowWithResSupportTest() override { g_contentScaleFactor = 1; }
    // The layer's position after one step with the projectile at `at` (thrower coordinates).
    Vec2 layerWith(Vec2 at, float scale, const Rect& boundary) {
        g_contentScaleFactor = scale;
        auto layer = runningNode();
        auto projectile = engine::Node::create();
        layer->addChild(projectile.get());
        projectile->setPosition(at);
        layer->runAction(FollowWithResSupport::create(projectile.get(), boundary).get());
        step(1.0f / 60);
        return layer->getPosition();
    }
};

// The wanted place puts the projectile at the middle of a 1024 by 768 screen: (512 - 1000, 384 -
// 300) is (-488, 84). A boundary as high as the screen leaves no vertical room, so 84 becomes 0.
// Near the thrower 512 - 100 = 412 is held at 0, and past the end 512 - 3000 is held at -1024.
TEST_F(FollowWithResSupportTest, TheWantedPlaceIsScaledAndHeldInTheBoundary) {
    const Rect world{0, 0, 2048, 768};
    struct Case {
        const char* name;
        Vec2 at;
        float scale;
        Rect boundary;
        Vec2 layer;
    } cases[] = {
        {"tablet, mid-flight", {1000, 300}, 1, world, {-488, 0}},
        {"phone, the same flight", {1000, 300}, 0.4688f, world, {(512 - 1000) * 0.4688f, 0}},
        {"still near the thrower", {100, 300}, 1, world, {0, 0}},
        {"past the ex's end", {3000, 300}, 1, world, {1024 - 2048, 0}},
        {"no boundary: unscaled", {1000, 300}, 0.4688f, Rect{}, {-488, 84}},
        {"boundary no bigger than the screen", {1000, 300}, 1, {0, 0, 1024, 768}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 got = layerWith(c.at, c.scale, c.boundary);
        EXPECT_NEAR(got.x, c.layer.x, 1e-3) << c.name;
        EXPECT_NEAR(got.y, c.layer.y, 1e-3) << c.name;
    }
}

TEST_F(FollowWithResSupportTest, ItRunsUnderTheThrowersTagAndClonesItsKind) {
    auto projectile = engine::Node::create();
    auto follow = FollowWithResSupport::create(projectile.get(), {0, 0, 2048, 768});
    EXPECT_EQ(follow->getTag(), FollowWithResSupport::kTag);
    // clone() hands back a base pointer, so the cast is what proves the copy kept its kind.
    EXPECT_NE(dynamic_cast<FollowWithResSupport*>(follow->clone().get()), nullptr);
    // With nothing to follow, create gives null instead of an action.
    EXPECT_EQ(FollowWithResSupport::create(nullptr, {}), nullptr);
}

}  // namespace
