/*
 * Checks that Utilities::createAnimation turns a gender and a weapon into the right animation
 * class, and that an animation builds its parts under the node it is given and takes them away
 * again. The first two tests start from the pair of values and load no sheets. The other two load
 * ThrowerSheets, init an animation directly under a bare node, and find its parts by the frame
 * they show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Classes/Gameplay/Thrower/ThrowerSheets.h"
#include "Gameplay/Thrower/FemaleArrowAnimation.h"
#include "Gameplay/Thrower/FemaleFlamethrower.h"
#include "Gameplay/Thrower/FemaleThrowAnimation.h"
#include "Gameplay/Thrower/MaleArrowAnimation.h"
#include "Gameplay/Thrower/MaleFlamethrower.h"
#include "Gameplay/Thrower/MaleThrowAnimation.h"
#include "engine/core/Director.h"
#include "support/LogCapture.h"

using engine::Node;

namespace {

// Tests the dynamic type, so a null pointer or an unrelated class gives false. As a template it
// lets the case table hold an expected class as a plain function value.
template <class T>
bool is(StopMotionAnimatable* a) {
    return dynamic_cast<T*>(a) != nullptr;
}

class ThrowerAnimationFactoryTest : public testing::Test {
protected:
    ~ThrowerAnimationFactoryTest() override { engine::Director::getInstance()->reset(); }
    LogCapture log;
};

}  // namespace

TEST_F(ThrowerAnimationFactoryTest, EachFamilyAndGenderGetsItsMemberAndCleansUpAfterItself) {
    // No sheets: every picture is missing, which costs log lines and nothing else.
    struct Case {
        int gender;
        int weapon;
        std::function<bool(StopMotionAnimatable*)> isMember;
        int category;
    };
    const Case cases[] = {
        {kGenderMale, kWeaponMudPie, is<MaleThrowAnimation>, kWeaponCategoryThrow},
        {kGenderFemale, kWeaponAngryCat, is<FemaleThrowAnimation>, kWeaponCategoryThrow},
        {kGenderMale, kWeaponShark, is<MaleArrowAnimation>, kWeaponCategoryBow},
        {kGenderFemale, kWeaponFireArrow, is<FemaleArrowAnimation>, kWeaponCategoryBow},
        {kGenderMale, kWeaponFlamethrower, is<MaleFlamethrower>, kWeaponCategoryFlamethrower},
        {kGenderFemale, kWeaponFlamethrower, is<FemaleFlamethrower>, kWeaponCategoryFlamethrower},
        // With no gender chosen the flamethrower asks "female?" and the others "male?".
        {kGenderNone, kWeaponFlamethrower, is<MaleFlamethrower>, kWeaponCategoryFlamethrower},
        {kGenderNone, kWeaponBomb, is<FemaleThrowAnimation>, kWeaponCategoryThrow},
        {kGenderNone, kWeaponCrossbow, is<FemaleArrowAnimation>, kWeaponCategoryBow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gender " << c.gender << " weapon " << c.weapon);
        auto animation = Utilities::createAnimation(c.gender, c.weapon);
        ASSERT_TRUE(animation);
        EXPECT_TRUE(c.isMember(animation.get()));
        auto node = Node::create();
        animation->init(c.gender, 1, c.weapon, node.get());
        EXPECT_EQ(animation->weaponCategory, c.category);
        EXPECT_GT(node->getChildrenCount(), 0u);
        animation->replaceFrame(kAnimationBow, 2);
        // Two different resets follow: the arrow calls the animation's own method, while the dot
        // on the next line lets go of the pointer. The node must have no children left after the
        // second.
        animation->reset();
        animation.reset();
        EXPECT_EQ(node->getChildrenCount(), 0u);
    }
}

TEST_F(ThrowerAnimationFactoryTest, ValuesThatAreNoWeaponGiveNothing) {
    // Both values give an empty pointer for both genders, so a caller can test the result instead
    // of checking the weapon's range first.
    for (int weapon : {kWeaponCount, -1}) {
        EXPECT_FALSE(Utilities::createAnimation(kGenderMale, weapon)) << weapon;
        EXPECT_FALSE(Utilities::createAnimation(kGenderFemale, weapon)) << weapon;
    }
}

TEST_F(ThrowerAnimationFactoryTest, LookOutsideOneToThreeDrawsLookOne) {
    ThrowerSheets sheets;
    for (int look : {-1, 0, 4}) {
        SCOPED_TRACE(look);
        auto node = Node::create();
        // Declared after the node, so it is destroyed first, while the node it was built under
        // still exists.
        MaleThrowAnimation thrower;
        thrower.init(kGenderMale, look, kWeaponBomb, node.get());
        Node* torso = ThrowerSheets::showing(node.get(), "guy1_throw.png", "torso");
        ASSERT_TRUE(torso);
        EXPECT_EQ(torso->getPosition(), (engine::Vec2{5, 60}));
    }
    // The loop passes -1, 0 and 4, and each init logs one line, which makes three. A warning
    // repeated for each part would break the count.
    EXPECT_EQ(log.countContaining("is not 1..3"), 3u);
}

TEST_F(ThrowerAnimationFactoryTest, FlamethrowerHasOnePoseAndTurnsItsBody) {
    ThrowerSheets sheets;
    auto node = Node::create();
    FemaleFlamethrower female;
    female.init(kGenderFemale, 2, kWeaponFlamethrower, node.get());
    Node* legs = ThrowerSheets::showing(node.get(), "girl2_throw.png", "legs");
    Node* body = ThrowerSheets::showing(node.get(), "girl2_throw.png", "flamethrower");
    ASSERT_TRUE(legs && body);
    EXPECT_EQ(body->getParent(), legs);
    EXPECT_EQ(legs->getPositionY(), -10);
    EXPECT_EQ(body->getPosition(), (engine::Vec2{62, 198}));
    EXPECT_EQ(body->getAnchorPoint(), (engine::Vec2{0.33f, 0.3f}));
    female.rotateUpperTorso(30);  // she has no separate upper torso with this weapon
    EXPECT_FLOAT_EQ(body->getRotation(), 0);
    female.rotateLowerTorso(30);
    EXPECT_FLOAT_EQ(body->getRotation(), 30);
    // A change of pose must leave the 30 degrees alone, since this weapon has a single picture for
    // the body; it takes reset to bring the angle back to 0.
    female.replaceFrame(kAnimationThrow, 2);
    EXPECT_FLOAT_EQ(body->getRotation(), 30);
    female.reset();
    EXPECT_FLOAT_EQ(body->getRotation(), 0);
}
