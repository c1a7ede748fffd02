// The balloon target on the shipped art: its two looks, where it floats, how easily it pops,
// and that a pause holds it.
#include <gtest/gtest.h>

#include "Gameplay/Balloon/BalloonTarget.h"
#include "Gameplay/Faces/BalloonHost.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"
#include "helpers/ScriptedRandom.h"
#include "tests/Classes/Gameplay/Effects/ShippedArtFixture.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

// The point collider centres are measured from, as fractions of a 1024 by 768 screen: about
// (184.3, 215.0).
const Vec2 kPivot{0.18f * 1024, 0.28f * 768};
const Vec2 kExAt{800, 130};

class BalloonTargetTest : public ShippedArtFixture {
protected:
    BalloonTargetTest() {
        // GameData outlives the test, so the weapon, slot and previous height are set here rather
        // than taken from whatever ran before.
        GameData::weapon() = kWeaponShark;
        GameData::exPosition() = kExPositionNear;
        GameData::getBalloonTargetPrevHeightIndex() = 1;
    }
    ~BalloonTargetTest() override { GameData::exPosition() = kExPositionNear; }

    // The returned reference keeps the balloon alive after it leaves its parent, so tests can
    // still query it once it has popped.
    RefPtr<BalloonTarget> balloon(BalloonHost* host = nullptr) {
        RefPtr<BalloonTarget> target = BalloonTarget::create(host);
        target->setRandomPostion(kExAt.x, kExAt.y);
        ex->addChild(target.get());
        return target;
    }
    // A projectile of that radius whose centre is at `at` on the play layer.
    static Collidable projectile(Vec2 at, float radius) {
        Collidable p;
        // Subtracts the pivot because a collider's centre is stored relative to it, while `at` is
        // given on the layer.
        p.data = {kColliderCircle, at - kPivot, radius, 0, 0, 0};
        return p;
    }
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }
};

// A play screen that counts the balloons it is asked to take away.
class CountingHost : public engine::Ref, public BalloonHost {
public:
    void removeBalloonTarget() override { ++asked; }
    int asked = 0;
};

}  // namespace

TEST_F(BalloonTargetTest, TheMaceBalloonHasItsOwnLookHeightAndCircle) {
    struct Case {
        int weapon;
        const char* shown;
        const char* lastPop;
        float height;  // above the ex at the near slot
        float circleY;
    };
    // With the ex at (800, 130), the mace balloon floats at (680, 390) with its circle centred at
    // y 378. The plain one floats at (680, 380) and its circle shares that centre.
    const Case cases[] = {
        {kWeaponMaceBalloon, "maceBalloon0001.png", "maceBalloon0003.png", 260, -12},
        {kWeaponCoffeeCup, "balloon0001.png", "balloon0003.png", 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        GameData::weapon() = c.weapon;
        RefPtr<BalloonTarget> target = balloon();
        EXPECT_TRUE(target->balloon()->isFrameDisplayed(frame(c.shown)));
        EXPECT_EQ(target->getPosition(), kExAt + Vec2(-120, c.height));
        EXPECT_EQ(target->colliderCentre(), target->getPosition() + Vec2(0, c.circleY));
        target->playPopAnimation();
        // Long enough to reach the last pop frame, yet short of the 0.2 seconds the later tests
        // allow for the balloon to be gone.
        run(0.1f);
        EXPECT_TRUE(target->balloon()->isFrameDisplayed(frame(c.lastPop)));
        target->removeFromParent();
    }
    EXPECT_EQ(log.countContaining("missing"), 0u);
    EXPECT_EQ(log.countContaining("no sprite frame"), 0u);
}

TEST_F(BalloonTargetTest, FarAwayTwoBalloonsInARowNeverShareAHeight) {
    GameData::exPosition() = kExPositionMiddle;
    EXPECT_EQ(balloon()->getPosition().y, kExAt.y + 250);
    // The index stays at 1, which is what makes the first far draw below a repeat.
    EXPECT_EQ(GameData::getBalloonTargetPrevHeightIndex(), 1) << "only far balloons count";

    GameData::exPosition() = kExPositionFar;
    // Draws masked with 3: 5 -> 1 (the last slot, drawn again), 7 -> 3, then 3 again -> 0.
    ScriptedRandom random({5, 7, 3, 4});
    EXPECT_EQ(balloon()->getPosition().y, kExAt.y + 350);
    EXPECT_EQ(balloon()->getPosition().y, kExAt.y + 50);
    // The second balloon refused slot 3 and took 4 masked to 0, 50 above the ex. That slot is now
    // the one to avoid.
    EXPECT_EQ(GameData::getBalloonTargetPrevHeightIndex(), 0);
}

TEST_F(BalloonTargetTest, AProjectileUpToTenPointsShortOfTheCircleStillPopsIt) {
    const float radius = 8;
    struct Case {
        float gap;  // between the two circles
        bool pops;
    };
    // The balloon's circle has radius 26, so with a projectile of 8 the limit is 26 + 8 + 10 = 44
    // between centres. A gap of 9.9 gives 43.9 and pops, 10.1 gives 44.1 and misses.
    for (const Case& c : {Case{-5, true}, Case{9.9f, true}, Case{10.1f, false}}) {
        SCOPED_TRACE(c.gap);
        // Starts from the opposite of the expected value, so the check proves that willCollide()
        // writes the flag on a miss as well as on a hit.
        GameData::isBalloonHit() = !c.pops;
        RefPtr<BalloonTarget> target = balloon();
        const Vec2 centre = target->colliderCentre();
        Collidable p = projectile(centre + Vec2(26 + radius + c.gap, 0), radius);
        // Forgets sounds from earlier cases, or the miss would find the pop of the case before it.
        engine::AudioEngine::getInstance()->clearRecord();
        EXPECT_EQ(target->willCollide(&p), c.pops);
        EXPECT_EQ(GameData::isBalloonHit(), c.pops);
        EXPECT_EQ(target->isPopping(), c.pops);
        bool popped = false;
        for (const auto& request : engine::AudioEngine::getInstance()->record())
            popped |= request.file == "BalloonPop.mp3";
        EXPECT_EQ(popped, c.pops);
        target->removeFromParent();
    }
}

TEST_F(BalloonTargetTest, APoppingBalloonIsNoTargetAndTheScreenTakesItAway) {
    RefPtr<CountingHost> host = engine::makeRef<CountingHost>();
    RefPtr<BalloonTarget> target = balloon(host.get());
    Collidable p = projectile(target->colliderCentre(), 8);
    ASSERT_TRUE(target->willCollide(&p));
    // The balloon is already popping, so this call returns early and must not clear the hit flag
    // as an ordinary miss does.
    EXPECT_FALSE(target->willCollide(&p)) << "one hit per balloon";
    EXPECT_TRUE(GameData::isBalloonHit()) << "the hit it took stands";
    run(0.2f);
    // With a host the balloon asks to be removed, and asks once. This host only counts, so the
    // removal itself is not tested here.
    EXPECT_EQ(host->asked, 1);
}

TEST_F(BalloonTargetTest, ItBobsAndAPauseHoldsTheBobbingAndAPop) {
    RefPtr<BalloonTarget> target = balloon();
    const float y = target->getPositionY();
    // One second up by 10 points, then one second back down to the start.
    run(1);
    EXPECT_NEAR(target->getPositionY(), y + 10, 0.01f);
    run(1);
    EXPECT_NEAR(target->getPositionY(), y, 0.01f);

    target->playPopAnimation();
    run(kStep * 2);
    // Pausing the target must also hold the pop, although the frames change on its inner balloon
    // sprite.
    target->pauseSchedulerAndActions();
    ASSERT_TRUE(target->balloon()->isFrameDisplayed(frame("balloon0002.png")));
    // Longer than a whole pop, so an animation that kept running would have moved on and removed
    // the balloon.
    run(1);
    EXPECT_TRUE(target->balloon()->isFrameDisplayed(frame("balloon0002.png")));
    EXPECT_EQ(target->getParent(), ex.get());
    target->resumeSchedulerAndActions();
    run(0.2f);
    // No host was given, so the balloon takes itself off its parent when the pop ends.
    EXPECT_EQ(target->getParent(), nullptr);
}
