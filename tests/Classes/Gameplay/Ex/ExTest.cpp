/*
 * Poses a real Ex, throws projectiles at it and checks what it makes of the hit. The collision
 * tests build an ex with makeEx, move its parts away with clearAll, put back the few that matter
 * and pass a projectile from at() to willCollide, which decides the body part, the praise popup
 * and whether the weapon sticks. The death tests go on with prepareAnimation, then ExDeath, then
 * fixed steps of a 24th of a second. Weapon, gender, look and distance travel through the GameData
 * globals, so they must be set before the call that depends on them. Ends are observed as events
 * counted by EventCounter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Classes/Gameplay/Play/FakePlayField.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Ex/ExStates.h"
#include "Gameplay/Faces/ExEffects.h"
#include "Gameplay/Projectiles/Arrow.h"
#include "Gameplay/Projectiles/ProjectileWeapon.h"
#include "Gameplay/Projectiles/Throwable.h"
#include "engine/platform/AudioEngine.h"

using engine::Vec2;

namespace {

// Expected values of field->pendingPopup. The tests write -1 there before a hit, so a remaining -1
// means no praise was asked for.
constexpr int kHeartShot = 2;
constexpr int kHeadShot = 3;
// The layer point from which projectile offsets are measured: (184.32, 215.04) on a 1024 by 768
// layout.
const Vec2 kPivot{0.18f * 1024, 0.28f * 768};
// Part positions are relative to the ex, so a part at (0, 200) stands at (870, 330) on the play
// layer.
const Vec2 kExAt{870, 130};

// Counts the three end events of the ex. Nothing is counted before listen(), and the counts run on
// until a test resets them, so loops set deathDone back to 0 before each hit.
struct EventCounter : Observer {
    void onDone(EventArgument*) { ++deathDone; }
    void onTeleport(EventArgument*) { ++teleportDone; }
    void onRevive(EventArgument*) { ++reviveDone; }
    void listen() {
        ObserverManager::addListener(this, &EventCounter::onDone, kEventExDeathAnimDone);
        ObserverManager::addListener(this, &EventCounter::onTeleport, kEventExTeleportDone);
        ObserverManager::addListener(this, &EventCounter::onRevive, kEventExBlinkReviveDone);
    }
    int deathDone = 0, teleportDone = 0, reviveDone = 0;
};

// Helpers for building an ex, posing its parts and aiming at them. Tests place the few parts they
// need by hand, so the expected results follow from plain coordinates.
class ExTest : public ActorFixture {
protected:
    // Gender and look have to be in GameData before Ex::create, which gets nothing but the field.
    // The ex comes back already idling and parented to the field.
    engine::RefPtr<Ex> makeEx(int throwerGender, int look) {
        GameData::gender() = throwerGender;
        GameData::player() = look;
        auto ex = Ex::create(*field);
        ex->setPosition(kExAt);
        field->addChild(ex.get(), 2);
        return ex;
    }

    // The part of that name, moved out of the way of every test point.
    static QvCollidableSprite* part(Ex& ex, const std::string& name) {
        // Names and colliders run in parallel: the name at index i belongs to the collider at
        // index i. An unknown name gives null, and the tests use the result directly, so pass a
        // name the skeleton declares.
        const auto& names = ex.getPartNames();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return ex.getIdleSkeleton()->getColliders()[i].get();
        return nullptr;
    }
    static void clearAll(Ex& ex) {
        // Each part goes 500 below the one before, at y -3500, -4000 and so on, so the parked
        // parts are spread out too. Rotation is reset because a pose may have turned a part.
        float y = -3000;
        for (const auto& p : ex.getIdleSkeleton()->getColliders()) {
            p->setPosition(-3000, y -= 500);
            p->setRotation(0);
        }
    }
    // A projectile whose test point lies at `at` on the play layer.
    template <class P>
    engine::RefPtr<P> at(int weapon, Vec2 point) {
        auto projectile = P::create(weapon, *field);
        // The test point is the pivot plus this offset. For a point at (855.5, 348.5) the offset
        // is (671.18, 133.46).
        projectile->data.offset = point - kPivot;
        return projectile;
    }
};

// The order matters beyond this list: where leg and shoe overlap, the one declared first takes the
// hit, as LegOrShoeByTheSkeletonsOrder shows. A new ex must also have its five colliders in place,
// none pending, and no body part hit.
TEST_F(ExTest, TheHitPartsComeInTheOrderEachSkeletonDeclaresThem) {
    const std::vector<int> shoeFirst{kHitHead, kHitTorso, kHitThigh, kHitShoe, kHitLeg};
    const std::vector<int> legFirst{kHitHead, kHitTorso, kHitThigh, kHitLeg, kHitShoe};
    struct Case {
        int thrower, look;
        const std::vector<int>& order;
    } cases[] = {
        {kGenderMale, 1, shoeFirst},  {kGenderMale, 2, shoeFirst},  {kGenderMale, 3, shoeFirst},
        {kGenderFemale, 1, legFirst}, {kGenderFemale, 2, legFirst}, {kGenderFemale, 3, shoeFirst},
    };
    for (const Case& c : cases) {
        auto ex = makeEx(c.thrower, c.look);
        EXPECT_EQ(ex->isGirl(), c.thrower == kGenderMale);
        EXPECT_EQ(ex->getBodyParts(), c.order) << c.thrower << " " << c.look;
        EXPECT_EQ(ex->getIdleSkeleton()->getColliders().size(), 5u) << "the real skeleton";
        EXPECT_EQ(ex->getIdleSkeleton()->pendingColliderCount(), 0u);
        EXPECT_EQ(ex->getIdleSkeleton()->getParent(), ex.get());
        EXPECT_TRUE(ex->isIdling());
        EXPECT_EQ(ex->hitBodyPart(), kHitNone);
        ex->removeFromParent();
    }
}

// A hit on the torso inside its heart zone counts as the heart, even when the head, which comes
// earlier in the part order, covers the same point. Body part and praise are separate answers: a
// head hit outside the head zone is still a head hit, but gets no popup.
TEST_F(ExTest, BodyPartsAndPraiseFollowTheZones) {
    auto ex = makeEx(kGenderMale, 1);  // a girl
    clearAll(*ex);
    QvCollidableSprite* head = part(*ex, "head");
    QvCollidableSprite* torso = part(*ex, "torso");
    QvCollidableSprite* thigh = part(*ex, "thigh_right");
    torso->setPosition(0, 200);
    const Vec2 torsoCentre = kExAt + Vec2{0.5f, 200.5f};
    // This girl's heart lies 15 left of and 18 above the torso's centre, at (855.5, 348.5) on the
    // layer. Turning the torso clockwise by 90 degrees carries that offset to (18, 15), the point
    // the last case aims at.
    const Vec2 heart = torsoCentre + Vec2{-15, 18};

    // The head's circle is centred at (15, 612) when the head stands at (0, 600). The point (5,
    // 628) is 10 left of and 16 above that centre and earns praise; (45, 612) is 30 to the right
    // and does not.
    struct Case {
        const char* name;
        std::function<void()> pose;
        Vec2 point;
        int part;
        int popup;
    } cases[] = {
        {"torso outside the heart", [] {}, torsoCentre + Vec2{5, -25}, kHitTorso, -1},
        {"torso in the heart", [] {}, heart + Vec2{10, 0}, kHitHeart, kHeartShot},
        {"head over the heart",
         [&] {
             // The circle's centre lies (15, 12) from the head's position, so that much is taken
             // off to centre it on the heart: the position becomes (-29.5, 206.5) and the centre
             // (-14.5, 218.5).
             head->setPosition(heart - kExAt - Vec2{15, 12});
         },
         heart, kHitHeart, kHeartShot},
        {"head alone, in the head zone", [&] { head->setPosition(0, 600); }, kExAt + Vec2{5, 628},
         kHitHead, kHeadShot},
        {"head alone, outside the head zone", [&] { head->setPosition(0, 600); },
         kExAt + Vec2{15 + 30, 612}, kHitHead, -1},
        {"thigh and torso", [&] { thigh->setPosition(torso->getPosition()); },
         torsoCentre + Vec2{5, -25}, kHitTorso, -1},
        {"turned torso: the heart turns with it", [&] { torso->setRotation(90); },
         torsoCentre + Vec2{18, 15}, kHitHeart, kHeartShot},
    };
    // One ex serves all cases, so parts, torso and popup are put back before each pose runs. A
    // popup left from the previous case would otherwise pass for this one's.
    for (const Case& c : cases) {
        clearAll(*ex);
        torso->setPosition(0, 200);
        c.pose();
        field->pendingPopup = -1;
        auto arrow = at<Arrow>(kWeaponArrow, c.point);
        EXPECT_TRUE(ex->willCollide(arrow.get())) << c.name;
        EXPECT_EQ(ex->hitBodyPart(), c.part) << c.name;
        EXPECT_EQ(field->pendingPopup, c.popup) << c.name;
    }
}

// Leg and shoe share one position and the bomb is aimed there, so both are candidates and the
// declared order alone separates the cases.
TEST_F(ExTest, LegOrShoeByTheSkeletonsOrder) {
    struct Case {
        int thrower, look, part;
    } cases[] = {{kGenderFemale, 1, kHitLeg},
                 {kGenderFemale, 2, kHitLeg},
                 {kGenderFemale, 3, kHitShoe},
                 {kGenderMale, 2, kHitShoe}};
    for (const Case& c : cases) {
        auto ex = makeEx(c.thrower, c.look);
        clearAll(*ex);
        part(*ex, "leg_right")->setPosition(100, 50);
        part(*ex, "shoe_right")->setPosition(100, 50);
        EXPECT_TRUE(ex->willCollide(at<Throwable>(kWeaponBomb, kExAt + Vec2{100, 50}).get()));
        EXPECT_EQ(ex->hitBodyPart(), c.part) << c.thrower << " " << c.look;
        ex->removeFromParent();
    }
}

// Distance and weapon type affect the praise but not the body part: the heart is reported in all
// four cases. The distance is changed on an existing ex, so willCollide has to read it afresh at
// each hit.
TEST_F(ExTest, PraiseOnlyForArrowsShortOfTheFarDistance) {
    struct Case {
        int distance;
        bool arrow;
        int popup;
    } cases[] = {{kExPositionNear, true, kHeartShot},
                 {kExPositionMiddle, true, kHeartShot},
                 {kExPositionFar, true, -1},
                 {kExPositionNear, false, -1}};
    auto ex = makeEx(kGenderFemale, 3);
    clearAll(*ex);
    part(*ex, "torso")->setPosition(0, 200);
    // The boy of look 3 has his heart elsewhere than the girl above: 25 left of and 15 above the
    // torso's centre.
    const Vec2 heart = kExAt + Vec2{0.5f, 200.5f} + Vec2{-25, 15};
    for (const Case& c : cases) {
        GameData::exPosition() = c.distance;
        field->pendingPopup = -1;
        // Both branches are turned into the base pointer type because a conditional expression
        // needs one common type.
        engine::RefPtr<ProjectileWeapon> p =
            c.arrow
                ? engine::RefPtr<ProjectileWeapon>(at<Arrow>(kWeaponArrow, heart).get())
                : engine::RefPtr<ProjectileWeapon>(at<Throwable>(kWeaponRottenEgg, heart).get());
        EXPECT_TRUE(ex->willCollide(p.get()));
        EXPECT_EQ(ex->hitBodyPart(), kHitHeart);
        EXPECT_EQ(field->pendingPopup, c.popup) << c.distance << " " << c.arrow;
    }
}

TEST_F(ExTest, OnlyArrowsStickAndOnlyArrowsLookAhead) {
    auto ex = makeEx(kGenderMale, 2);
    clearAll(*ex);
    QvCollidableSprite* head = part(*ex, "head");
    head->setPosition(0, 600);
    const Vec2 centre = kExAt + Vec2{15, 612};

    // 20 beyond the circle's reach: a miss, but within the look-ahead margin of 30.
    auto near = at<Arrow>(kWeaponArrow, centre + Vec2{30 + 4 + 20, 0});
    // Touching distance is 30 + 4 = 34. This arrow is 54 away, inside the 64 that the margin
    // allows, so it misses but is switched to fixed steps; the next one, 65 away, is not.
    EXPECT_FALSE(ex->willCollide(near.get()));
    EXPECT_TRUE(near->getWillUseFixedDelta());
    auto wide = at<Arrow>(kWeaponArrow, centre + Vec2{30 + 4 + 31, 0});
    EXPECT_FALSE(ex->willCollide(wide.get()));
    EXPECT_FALSE(wide->getWillUseFixedDelta());
    // A later throw that was never switched is looked ahead for again.
    ex->willCollide(near.get());
    auto later = at<Arrow>(kWeaponArrow, centre + Vec2{30 + 4 + 20, 0});
    EXPECT_FALSE(ex->willCollide(later.get()));
    EXPECT_TRUE(later->getWillUseFixedDelta());

    auto bomb = at<Throwable>(kWeaponBomb, centre + Vec2{30 + 15 + 20, 0});
    const bool lookAhead = ex->getLookAhead();
    EXPECT_FALSE(ex->willCollide(bomb.get()));
    EXPECT_EQ(ex->getLookAhead(), lookAhead) << "a thrown weapon is never looked ahead for";
    // The same bomb now hits the head's centre, which shows that a thrown weapon can hit without
    // being attached.
    bomb->data.offset = centre - kPivot;
    EXPECT_TRUE(ex->willCollide(bomb.get()));
    EXPECT_FALSE(ex->getAttachedWeapon());

    auto arrow = at<Arrow>(kWeaponArrow, centre);
    EXPECT_TRUE(ex->willCollide(arrow.get()));
    EXPECT_EQ(ex->getAttachedWeapon(), arrow.get());
    EXPECT_TRUE(arrow->isPierced());
    EXPECT_EQ(arrow->getSpriteToFollow(), head);
    // A hit ends the look-ahead, so the ex does not carry it over to the next throw.
    EXPECT_FALSE(ex->getLookAhead());
}

// Shoe and leg share the leg variant, thigh and heart the torso one, and no body part gives the
// plain arrow. Bomb and fire arrow keep one name wherever they hit. The callback lists end with
// -1, and the mace balloon's later frames differ between girl and boy; an unknown weapon gets
// frames 1 and 2.
TEST_F(ExTest, TheArrowsDeathPicksItsVariantByBodyPart) {
    struct Case {
        int weapon, part;
        const char* name;
    } cases[] = {
        {kWeaponCrossbow, kHitShoe, "arrow_leg"}, {kWeaponCrossbow, kHitThigh, "arrow_torso"},
        {kWeaponCrossbow, kHitNone, "arrow"},     {kWeaponArrow, kHitHead, "arrow_head"},
        {kWeaponArrow, kHitHeart, "arrow_torso"}, {kWeaponArrow, kHitLeg, "arrow_leg"},
        {kWeaponBomb, kHitHead, "bomb"},          {kWeaponFireArrow, kHitHead, "firearrow"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ex::deathAnimationName(c.weapon, c.part), c.name) << c.weapon << " " << c.part;
    EXPECT_EQ(Ex::deathCallbackFrames(kWeaponMaceBalloon, true),
              (std::vector<int32_t>{1, 31, 55, 63, 78, -1}));
    EXPECT_EQ(Ex::deathCallbackFrames(kWeaponMaceBalloon, false),
              (std::vector<int32_t>{1, 31, 55, 89, 123, -1}));
    EXPECT_EQ(Ex::deathCallbackFrames(-1, false), (std::vector<int32_t>{1, 2, -1}));
}

// Plays one hit of the weapon to its end on the real death skeleton.
struct HitRun {
    int deathDone;
    bool idleGoneAtFirstFrame;
};

class ExDeathTest : public ExTest {
protected:
    // The weapon must be set before prepareAnimation, and that must run before the change to
    // ExDeath. The death skeleton stays hidden until its first frame has been stepped, so idle and
    // death are swapped without showing both. The 40 extra steps past the end would reveal a
    // second done event.
    HitRun hit(Ex& ex, int weapon) {
        GameData::weapon() = weapon;
        ex.prepareAnimation();
        ex.getStateMachine()->changeState(ExDeath::instance());
        EXPECT_FALSE(ex.getDeathSkeleton()->isVisible());
        run(1 / 24.0f, 2);
        const bool idleGone =
            ex.getIdleSkeleton()->getParent() == nullptr && ex.getDeathSkeleton()->isVisible();
        run(1 / 24.0f, ex.getDeathEndFrame() + 40);
        return {counter.deathDone, idleGone};
    }
    EventCounter counter;
};

// The same ex takes the hits one after another, returning to idle in between, so anything a death
// leaves behind would disturb the next weapon.
TEST_F(ExDeathTest, EveryHitEndsWithOneDoneEventWithoutEffects) {
    counter.listen();
    auto ex = makeEx(kGenderMale, 1);
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        counter.deathDone = 0;
        ex->getStateMachine()->changeState(ExIdle::instance());
        const HitRun result = hit(*ex, weapon);
        EXPECT_GT(ex->getDeathEndFrame(), 0) << Utilities::convertWeaponTypeToString(weapon);
        EXPECT_EQ(result.deathDone, 1) << Utilities::convertWeaponTypeToString(weapon);
        EXPECT_TRUE(result.idleGoneAtFirstFrame) << weapon;
    }
    // Back to idle: the idle skeleton returns, the death skeleton leaves.
    ex->getStateMachine()->changeState(ExIdle::instance());
    EXPECT_EQ(ex->getIdleSkeleton()->getParent(), ex.get());
    EXPECT_EQ(ex->getDeathSkeleton()->getParent(), nullptr);
}

// Claims the end of the bomb, shark and rotten egg, as their effects do.
struct EndClaimingEffects : ExEffects {
    void prepareIdleEffects(Ex&, int) override { ++idles; }
    void playFrame(Ex&, int, int frame) override { frames.push_back(frame); }
    bool endDeathAnimation(Ex&, int weapon) override {
        return weapon == kWeaponBomb || weapon == kWeaponShark || weapon == kWeaponRottenEgg;
    }
    bool pausesWithEx(int, engine::Node&) override { return false; }
    void resetDeathEffects(Ex&, int) override {}
    int idles = 0;
    std::vector<int> frames;
};

TEST_F(ExDeathTest, EffectsThatSendTheEndEventTakeItOver) {
    // Installed before the ex is made, because creation already enters idle and asks once for the
    // idle effects.
    EndClaimingEffects effects;
    Ex::installEffects(&effects);
    counter.listen();
    auto ex = makeEx(kGenderFemale, 2);
    EXPECT_EQ(effects.idles, 1);
    // The frames are those handed to playFrame, without the closing -1. Bomb and shark end with
    // the death skeleton hidden, while the rotten egg's stays in sight although its event is
    // claimed as well.
    struct Case {
        int weapon;
        int events;
        std::vector<int> frames;
        bool skeletonShownAtEnd;
    } cases[] = {{kWeaponBomb, 0, {1, 8}, false},
                 {kWeaponShark, 0, {1, 8}, false},
                 {kWeaponRottenEgg, 0, {1, 2, 31}, true},
                 {kWeaponTearGas, 1, {1, 31}, true},
                 {kWeaponArrow, 1, {1, 2}, true}};  // 15 is the stuck arrow's
    for (const Case& c : cases) {
        counter.deathDone = 0;
        effects.frames.clear();
        ex->getStateMachine()->changeState(ExIdle::instance());
        EXPECT_EQ(hit(*ex, c.weapon).deathDone, c.events) << c.weapon;
        EXPECT_EQ(effects.frames, c.frames) << c.weapon;
        EXPECT_EQ(ex->getDeathSkeleton()->isVisible(), c.skeletonShownAtEnd) << c.weapon;
    }
}

TEST_F(ExDeathTest, TheStuckArrowRidesUntilFrameFifteenAndTheExSpeaks) {
    auto ex = makeEx(kGenderMale, 2);  // a girl of look 2
    clearAll(*ex);
    part(*ex, "head")->setPosition(0, 600);
    auto arrow = at<Arrow>(kWeaponArrow, kExAt + Vec2{15, 612});
    field->addChild(arrow.get());
    // The collision comes before the death: it attaches the arrow and records the head as the part
    // hit, which decides the voice file.
    ASSERT_TRUE(ex->willCollide(arrow.get()));
    engine::AudioEngine::getInstance()->clearRecord();
    GameData::weapon() = kWeaponArrow;
    ex->prepareAnimation();
    ex->getStateMachine()->changeState(ExDeath::instance());
    bool voiced = false;
    for (const auto& request : engine::AudioEngine::getInstance()->record())
        voiced |= request.file == "female2_arrow_hit_head.mp3";
    EXPECT_TRUE(voiced);
    run(1 / 24.0f, 2);
    EXPECT_TRUE(ex->isFollowingAttachedWeapon());
    // With the two steps above this makes 16, just past frame 15, where the arrow is let go and
    // taken off the field.
    run(1 / 24.0f, 14);
    EXPECT_FALSE(ex->getAttachedWeapon());
    EXPECT_FALSE(ex->isFollowingAttachedWeapon());
    EXPECT_EQ(arrow->getParent(), nullptr);
}

// The bow's weapons stick where they hit; the coffee cup, mace balloon, piranha and shark
// animations have no frame 15, so their end takes the projectile away.
TEST_F(ExDeathTest, NothingStaysStuckInTheExAfterTheRevive) {
    auto ex = makeEx(kGenderMale, 1);
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        SCOPED_TRACE(Utilities::convertWeaponTypeToString(weapon));
        ex->getStateMachine()->changeState(ExIdle::instance());
        clearAll(*ex);
        part(*ex, "head")->setPosition(0, 600);
        engine::RefPtr<ProjectileWeapon> projectile = ProjectileWeapon::createFor(weapon, *field);
        ASSERT_NE(projectile, nullptr);
        projectile->data.offset = kExAt + Vec2{15, 612} - kPivot;
        field->addChild(projectile.get());
        ASSERT_TRUE(ex->willCollide(projectile.get()));
        const bool stuck = ex->getAttachedWeapon() != nullptr;
        EXPECT_EQ(stuck, isWeaponInMask(weapon, kArrowMask));
        hit(*ex, weapon);
        ex->getStateMachine()->changeState(ExRevive::instance());
        run(1 / 60.0f, 60);
        EXPECT_EQ(ex->getAttachedWeapon(), nullptr);
        EXPECT_FALSE(ex->isFollowingAttachedWeapon());
        if (stuck) {
            EXPECT_EQ(projectile->getParent(), nullptr);
        }
        // A projectile that did not stick is not expected to have left the field, so it is taken
        // out before the next weapon.
        projectile->removeFromParent(true);
    }
}

// The teleport hides the ex at once and reports between 1.4 and 1.6 seconds later. The revive has
// reported and shown the ex again within 0.9 seconds.
TEST_F(ExTest, TeleportAndReviveReportTheirEnds) {
    EventCounter counter;
    counter.listen();
    auto ex = makeEx(kGenderMale, 1);
    ex->getStateMachine()->changeState(ExTeleport::instance());
    EXPECT_FALSE(ex->isVisible());
    run(0.1f, 14);
    EXPECT_EQ(counter.teleportDone, 0);
    run(0.1f, 2);
    EXPECT_EQ(counter.teleportDone, 1);
    ex->willShowEx(true);
    ex->getStateMachine()->changeState(ExRevive::instance());
    run(0.1f, 9);
    EXPECT_EQ(counter.reviveDone, 1);
    EXPECT_TRUE(ex->isVisible());
}

// The bubble's anchor depends on the distance in GameData, not on where the ex stands. slideUpdate
// is called by hand, which saves playing the animation up to the slide: two calls move her from x
// 1700 to 1680, and going idle puts her back at 1700.
TEST_F(ExTest, BubbleAnchorAndTheUglyPotionsSlide) {
    auto ex = makeEx(kGenderMale, 1);
    EXPECT_EQ(ex->getThoughtBubblePos(), (Vec2{-93, 396}));
    GameData::exPosition() = kExPositionFar;
    EXPECT_EQ(ex->getThoughtBubblePos(), (Vec2{-250, 256}));

    // She slides away during the hit and comes back to the far spot she stood on.
    GameData::weapon() = kWeaponUglyPotion;
    const Vec2 spot{1700, 160};
    ex->setPosition(spot);
    ex->prepareAnimation();
    ex->getStateMachine()->changeState(ExDeath::instance());
    ex->slideUpdate(0.016f);
    ex->slideUpdate(0.016f);
    EXPECT_EQ(ex->getPosition(), (spot - Vec2{20, 0}));
    ex->getStateMachine()->changeState(ExIdle::instance());
    EXPECT_EQ(ex->getPosition(), spot);
}

}  // namespace
