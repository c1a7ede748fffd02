/*
 * Tests the cut-out poses of the male and female throwers, for bows and for thrown weapons. make
 * builds one pose object whose sprites hang under a shared node, and part finds a sprite by the
 * picture it shows at that moment. A sprite pointer taken before a pose change and compared
 * afterwards therefore tells whether the same sprite was given a new picture. The tests then
 * change poses or turn limbs and check parents, positions, angles and visibility. The distance of
 * the ex is global state, which the fixture puts back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "App/GameTypes.h"
#include "Classes/Gameplay/Thrower/ThrowerSheets.h"
#include "Data/GameData.h"
#include "Gameplay/Thrower/FemaleArrowAnimation.h"
#include "Gameplay/Thrower/FemaleThrowAnimation.h"
#include "Gameplay/Thrower/MaleArrowAnimation.h"
#include "Gameplay/Thrower/MaleThrowAnimation.h"
#include "engine/core/Director.h"
#include "support/LogCapture.h"

using engine::Node;
using engine::Vec2;

namespace {

// Members are destroyed in reverse order after the destructor body, so the director is reset while
// the node still exists, and the node goes before the sheets and the log.
class StopMotionPoseTest : public testing::Test {
protected:
    ~StopMotionPoseTest() override {
        GameData::exPosition() = kExPositionNear;
        engine::Director::getInstance()->reset();
    }

    // The part of the thrower showing `frame` of the sheet in use.
    Node* part(const std::string& frame) const {
        return ThrowerSheets::showing(node.get(), sheet, frame);
    }

    // Remembers the sheet name because part searches that sheet. A test that calls this twice
    // empties the node first, or sprites of the earlier thrower could still be found.
    template <class Member>
    std::unique_ptr<Member> make(int look, int weapon, const std::string& sheetName) {
        sheet = sheetName;
        auto member = std::make_unique<Member>();
        member->init(0, look, weapon, node.get());
        return member;
    }

    LogCapture log;
    ThrowerSheets sheets;
    engine::RefPtr<Node> node = Node::create();
    std::string sheet;
};

}  // namespace

TEST_F(StopMotionPoseTest, CrossbowHasNoDrawnPoseAndShootsWithItsSecondHand) {
    auto bow = make<MaleArrowAnimation>(2, kWeaponCrossbow, "guy2_arrow.png");
    Node* hand = part("armRightA_xbow");
    ASSERT_TRUE(hand);
    EXPECT_TRUE(part("armRight_xbow"));
    EXPECT_EQ(hand->getPosition(), (Vec2{37, 99}));
    EXPECT_EQ(part("armLeft_xbow")->getPosition(), (Vec2{2, 96}));
    Node* torso = part("torso");
    EXPECT_EQ(hand->getParent(), torso);

    // Pose 1 has no crossbow picture of its own, so the hand keeps both its picture and its place.
    bow->replaceFrame(kAnimationBow, 1);
    EXPECT_EQ(part("armRightA_xbow"), hand);
    EXPECT_EQ(hand->getPosition(), (Vec2{37, 99}));

    bow->replaceFrame(kAnimationBow, 2);
    EXPECT_EQ(part("armRightB_xbow"), hand);
    EXPECT_EQ(hand->getPosition(), (Vec2{33, 99}));
    EXPECT_EQ(hand->getParent(), torso);  // the crossbow hand is never handed over
}

TEST_F(StopMotionPoseTest, ReleasedArrowRestsInTheRightHandAndReturnsToTheTorso) {
    auto bow = make<MaleArrowAnimation>(1, kWeaponChangeOfHeart, "guy1_arrow.png");
    Node* torso = part("torso");
    Node* rightArm = part("armRight_cupid");
    ASSERT_TRUE(torso && rightArm);
    EXPECT_EQ(rightArm->getPosition(), (Vec2{67, 101}));
    EXPECT_EQ(rightArm->getZOrder(), -1);
    // Turned before the poses run, so they are checked with the arm away from its rest angle.
    bow->rotateArms(-20);

    struct Pose {
        int frame;
        const char* arrow;
        const char* leftArm;
        Vec2 arrowAt, leftArmAt;
        Node* parent;
    };
    // The order matters, since each pose starts from the one before: 2 hands the arrow from the
    // torso to the right arm, and 0 has to bring it back. Positions are relative to the parent
    // listed, so those of pose 2 cannot be compared with the others.
    const Pose poses[] = {
        {1, "arrowB_cupid", "armLeftB", {36, 103}, {7, 101}, torso},
        {2, "arrowC_cupid", "armLeftC", {61, 104}, {6, 99}, rightArm},
        {0, "arrowA_cupid", "armLeftA", {92, 104}, {53, 90}, torso},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.frame);
        bow->replaceFrame(kAnimationBow, p.frame);
        Node* arrow = part(p.arrow);
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->getParent(), p.parent);
        EXPECT_EQ(arrow->getPosition(), p.arrowAt);
        EXPECT_EQ(part(p.leftArm)->getPosition(), p.leftArmAt);
        // Hanging from the arm, the arrow already turns with it; a rotation of its own would be
        // added on top.
        if (p.frame == 2) {
            EXPECT_EQ(arrow->getRotation(), 0);
        }
        if (p.frame == 0) {
            EXPECT_EQ(arrow->getZOrder(), 1);
        }
    }
}

TEST_F(StopMotionPoseTest, ArmTurnsSlideTheArrowOnlyWhenTheAngleChanges) {
    auto bow = make<MaleArrowAnimation>(1, kWeaponArrow, "guy1_arrow.png");
    Node* arrow = part("arrowA");
    ASSERT_TRUE(arrow);
    struct Turn {
        float angle;
        float arrowY;  // starts at 99
        float seenBefore;
    };
    // Each move is the change in angle times the rate for the new angle, and the moves add up.
    // From 99, turning to -10 gives 99 - 10 x 0.5 = 94; on to 10 gives 94 + 20 x 0.2 = 98; back to
    // 0 gives 98 - 10 x 0.2 = 96. The height thus depends on the path taken, and level aim does
    // not return to 99.
    const Turn turns[] = {
        {-10, 94, 0},    // 0.5 point per degree below the horizontal
        {-10, 94, -10},  // the same angle again: nothing moves
        {10, 98, -10},   // 0.2 per degree above it
        {0, 96, 10},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.angle);
        bow->rotateArms(t.angle);
        EXPECT_FLOAT_EQ(arrow->getPositionY(), t.arrowY);
        EXPECT_FLOAT_EQ(arrow->getRotation(), t.angle);
        EXPECT_FLOAT_EQ(part("armRight")->getRotation(), t.angle);
        // This is the angle from before the latest call, which is why the repeated -10 reports
        // -10.
        EXPECT_FLOAT_EQ(MaleArrowAnimation::previousArmRotation(), t.seenBefore);
    }
    bow->rotateTorso(12);
    EXPECT_FLOAT_EQ(part("torso")->getRotation(), 12);
    bow->reset();
    EXPECT_FLOAT_EQ(part("torso")->getRotation(), 0);
}

TEST_F(StopMotionPoseTest, FireArrowFlameFollowsThePosesAndGoesOutOnRelease) {
    auto male = make<MaleArrowAnimation>(1, kWeaponFireArrow, "guy1_arrow.png");
    Node* arrow = part("arrowA");
    ASSERT_TRUE(arrow);
    // The male flame is the arrow's single child, so it moves along when the arrow does and can be
    // taken by index.
    ASSERT_EQ(arrow->getChildrenCount(), 1u);
    Node* flame = arrow->getChildren()[0].get();
    EXPECT_EQ(flame->getPosition(), (Vec2{167, 143}));
    male->replaceFrame(kAnimationBow, 1);
    EXPECT_EQ(flame->getPosition(), (Vec2{166, 143}));
    male->replaceFrame(kAnimationBow, 2);
    EXPECT_FALSE(flame->isVisible());
    male->replaceFrame(kAnimationBow, 0);
    EXPECT_TRUE(flame->isVisible());

    // Clears away the male sprites, so `arrow` and `flame` must not be used from here on.
    node->removeAllChildren();
    auto female = make<FemaleArrowAnimation>(2, kWeaponFireArrow, "girl2_arrow.png");
    Node* upper = part("upperTorso");
    ASSERT_TRUE(upper);
    // The female flame hangs beside the arrow on the upper torso and has no picture name to search
    // for. It is picked out as the child with no children of its own, at z-order 0, that is not
    // the arrow; if several matched, the last would be taken.
    Node* femaleFlame = nullptr;
    for (const auto& child : upper->getChildren())
        if (child->getChildrenCount() == 0 && child->getZOrder() == 0 &&
            child.get() != part("arrowA"))
            femaleFlame = child.get();
    ASSERT_TRUE(femaleFlame);
    EXPECT_EQ(femaleFlame->getPosition(), (Vec2{168, 97}));  // (2 mod 2) x 2 + 0
    female->replaceFrame(kAnimationBow, 1);
    EXPECT_EQ(femaleFlame->getPosition(), (Vec2{153, 97}));
    female->replaceFrame(kAnimationBow, 2);
    EXPECT_FALSE(femaleFlame->isVisible());
}

TEST_F(StopMotionPoseTest, FemaleCrossbowSwapsItsBowPerPose) {
    auto bow = make<FemaleArrowAnimation>(3, kWeaponCrossbow, "girl3_arrow.png");
    EXPECT_EQ(part("lowerTorso")->getPosition(), (Vec2{2, 80}));
    EXPECT_EQ(part("lowerTorso")->getAnchorPoint(), (Vec2{0.6f, 0.19f}));
    EXPECT_EQ(part("upperTorso")->getAnchorPoint(), (Vec2{0.67f, 0}));
    struct Pose {
        int frame;
        const char *arrow, *bow;
        Vec2 arrowAt, bowAt;
    };
    // Arrow and bow both change picture and place with each pose, while the bow stays behind the
    // torso at z-order -1.
    const Pose poses[] = {
        {0, "xbowA", "xbow_armA", {77, 36}, {75, 26}},
        {1, "xbowB", "xbow_armB", {67, 38}, {71, 29}},
        {2, "xbowC", "xbow_armC", {65, 38}, {74, 29}},
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(p.frame);
        bow->replaceFrame(kAnimationBow, p.frame);
        ASSERT_TRUE(part(p.arrow) && part(p.bow));
        EXPECT_EQ(part(p.arrow)->getPosition(), p.arrowAt);
        EXPECT_EQ(part(p.bow)->getPosition(), p.bowAt);
        EXPECT_EQ(part(p.bow)->getZOrder(), -1);
        EXPECT_EQ(part(p.arrow)->getParent(), part("upperTorso"));
    }
    bow->replaceFrame(kAnimationBow, 3);  // no such pose: logged, nothing moves
    EXPECT_TRUE(part("xbowC"));
    // The count is exact, so a pose that logged twice would fail as well.
    EXPECT_EQ(log.countContaining("pose 3"), 1u);
}

TEST_F(StopMotionPoseTest, ThrowHoldsTheWeaponInHandThenHangsTheEmptyHandFromTheTorso) {
    struct Case {
        bool male;
        int look;
        int weapon;
        const char* sheet;
        const char* weaponPicture;
        Vec2 inHand;
        const char* holderPicture;  // the torso the empty hand hangs from
        Vec2 released;
    };
    // The weapon is drawn together with the forearm, so one sprite plays both parts. `inHand` is
    // measured from the arm and `released` from the torso, since the sprite changes parent between
    // the two.
    const Case cases[] = {
        {true, 1, kWeaponBomb, "guy1_throw.png", "bomb", {-18, 10}, "torso", {-14, 154}},
        {true,
         3,
         kWeaponLightningBolt,
         "guy3_throw.png",
         "lightningBolt",
         {-33, 8},
         "torso",
         {-13, 168}},
        {false,
         3,
         kWeaponAngryCat,
         "girl3_throw.png",
         "angryCat",
         {-47, 6},
         "upperTorso",
         {-14, 109}},
        {false,
         2,
         kWeaponUglyPotion,
         "girl2_throw.png",
         "uglyPotion",
         {-16, 5},
         "upperTorso",
         {-8, 111}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weaponPicture);
        node->removeAllChildren();
        // Held by the base class so that the same checks serve both throwers. Each is gone by the
        // end of its round, before the next round clears the node.
        std::unique_ptr<StopMotionAnimatable> thrower;
        if (c.male)
            thrower = make<MaleThrowAnimation>(c.look, c.weapon, c.sheet);
        else
            thrower = make<FemaleThrowAnimation>(c.look, c.weapon, c.sheet);
        EXPECT_EQ(thrower->weaponCategory, kWeaponCategoryThrow);
        Node* forearm = part(c.weaponPicture);
        ASSERT_TRUE(forearm);
        EXPECT_EQ(forearm->getParent(), part("arm"));
        EXPECT_EQ(forearm->getPosition(), c.inHand);
        EXPECT_EQ(forearm->getAnchorPoint(), (Vec2{0, 0}));

        thrower->replaceFrame(kAnimationThrow, 1);  // no drawn pose
        EXPECT_EQ(part(c.weaponPicture), forearm);
        thrower->replaceFrame(kAnimationThrow, 2);
        // The same sprite now shows the bare forearm. Having left the arm, it no longer follows
        // the arm's 90 degrees and has 30 of its own.
        EXPECT_EQ(part("forearm1"), forearm);
        EXPECT_EQ(forearm->getParent(), part(c.holderPicture));
        EXPECT_EQ(forearm->getPosition(), c.released);
        EXPECT_FLOAT_EQ(forearm->getRotation(), 30);
        EXPECT_FLOAT_EQ(part("arm")->getRotation(), 90);

        // Pose 0 must undo the release in full: weapon picture, parent and rotation.
        thrower->replaceFrame(kAnimationThrow, 0);
        EXPECT_EQ(part(c.weaponPicture), forearm);
        EXPECT_EQ(forearm->getParent(), part("arm"));
        EXPECT_FLOAT_EQ(forearm->getRotation(), 0);
    }
}

TEST_F(StopMotionPoseTest, ThrowFromATorsoLeaningBackStraightensItFirst) {
    struct Case {
        float lean;
        float afterThrow;
    };
    // A lean of -15 is set to 0 by the throw, while 15 is kept.
    for (const Case& c : {Case{-15, 0}, Case{15, 15}}) {
        SCOPED_TRACE(c.lean);
        node->removeAllChildren();
        auto male = make<MaleThrowAnimation>(2, kWeaponMudPie, "guy2_throw.png");
        male->rotateTorso(c.lean);
        // The throw sets the arm to 90 outright, whatever its angle was; added to -40 it would end
        // at 50.
        male->rotateArms(-40);
        male->throwFrame2();
        EXPECT_FLOAT_EQ(part("torso")->getRotation(), c.afterThrow);
        EXPECT_FLOAT_EQ(part("arm")->getRotation(), 90);

        node->removeAllChildren();
        auto female = make<FemaleThrowAnimation>(1, kWeaponMudPie, "girl1_throw.png");
        female->rotateUpperTorso(c.lean);
        female->rotateLowerTorso(7);
        female->throwFrame2();
        EXPECT_FLOAT_EQ(part("upperTorso")->getRotation(), c.afterThrow);
        // The lower torso is straightened together with the upper one: its 7 degrees go to 0 when
        // the upper leans back and stay otherwise.
        EXPECT_FLOAT_EQ(part("lowerTorso")->getRotation(), c.lean < 0 ? 0 : 7);
    }
}

TEST_F(StopMotionPoseTest, AimIconComesUpOnlyForANearEx) {
    struct Case {
        int exPosition;
        bool shown;
    };
    for (const Case& c : {Case{kExPositionNear, true}, Case{kExPositionMiddle, false},
                          Case{kExPositionFar, false}}) {
        SCOPED_TRACE(c.exPosition);
        // Set before the thrower is built, so that the whole round sees one distance. The
        // fixture's destructor puts the near distance back for later tests.
        GameData::exPosition() = c.exPosition;
        node->removeAllChildren();
        auto male = make<MaleThrowAnimation>(1, kWeaponBomb, "guy1_throw.png");
        QvSprite* icon = male->getAimIcon();
        EXPECT_EQ(icon->getPosition(), (Vec2{172, 74}));
        EXPECT_FALSE(icon->isVisible());
        male->rotateArms(10);  // the arm alone does not bring it up
        EXPECT_FALSE(icon->isVisible());
        male->rotateTorso(5);
        EXPECT_EQ(icon->isVisible(), c.shown);
        male->reset();
        EXPECT_FALSE(icon->isVisible());

        node->removeAllChildren();
        auto female = make<FemaleThrowAnimation>(1, kWeaponBomb, "girl1_throw.png");
        // For the female it is the lower torso that brings the icon up; turning the upper one
        // leaves it hidden even for a near ex.
        female->rotateUpperTorso(5);
        EXPECT_FALSE(female->getAimIcon()->isVisible());
        female->rotateLowerTorso(5);
        EXPECT_EQ(female->getAimIcon()->isVisible(), c.shown);
        // The release hides the icon, as reset does for the male above.
        female->throwFrame2();
        EXPECT_FALSE(female->getAimIcon()->isVisible());
    }
}
