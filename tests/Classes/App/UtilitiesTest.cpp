/*
 * Pins down the lookup tables and name builders that turn weapon, scene, gender and body part
 * numbers into asset names, weights, image data and voice files. The functions tested here depend
 * only on their arguments, so no fixture is needed. Much of the checking is about values outside
 * the tables, which give an empty string, a fallback or untouched outputs.
 */
#include <gtest/gtest.h>

#include <set>

#include "App/ExVoiceTable.h"
#include "App/Utilities.h"

namespace {

TEST(Utilities, EveryWeaponHasItsExactAssetWordAndOutOfRangeIsEmpty) {
    std::set<std::string> words;
    for (int w = 0; w < kWeaponCount; ++w) {
        std::string word = Utilities::convertWeaponTypeToString(w);
        EXPECT_FALSE(word.empty()) << w;
        words.insert(word);
    }
    // A set keeps one copy of a word, so two weapons sharing a word would bring the size below 18.
    EXPECT_EQ(words.size(), 18u);
    EXPECT_EQ(Utilities::convertWeaponTypeToString(kWeaponFireArrow), "firearrow");
    EXPECT_EQ(Utilities::convertWeaponTypeToString(kWeaponChangeOfHeart), "changeOfHeart");
    // Valid weapons run from 0 to 17, so 18 and -1 are the nearest values outside on either side.
    EXPECT_EQ(Utilities::convertWeaponTypeToString(18), "");
    EXPECT_EQ(Utilities::convertWeaponTypeToString(-1), "");
    EXPECT_EQ(Utilities::convertSceneTypeToString(kSceneInferno), "Inferno");
    EXPECT_EQ(Utilities::convertSceneTypeToString(5), "");
}

TEST(Utilities, MasksPutEveryWeaponInExactlyOneFamily) {
    for (int w = 0; w < kWeaponCount; ++w) {
        // Comparing the two answers for inequality means exactly one is true: a weapon in both
        // masks or in neither fails.
        EXPECT_NE(isWeaponInMask(w, kThrowableMask), isWeaponInMask(w, kArrowMask)) << w;
        // Each answer counts as 0 or 1. A sum of 0 would mean a weapon without an animation, 2 or
        // more a weapon claimed by several masks.
        int families = isWeaponInMask(w, kThrowAnimationMask) + isWeaponInMask(w, kBowAnimationMask) +
                       isWeaponInMask(w, kFlamethrowerAnimationMask);
        EXPECT_EQ(families, 1) << w;
    }
    EXPECT_TRUE(Utilities::hasMissAnimation(kWeaponBomb));
    EXPECT_FALSE(Utilities::hasMissAnimation(kWeaponArrow));
    EXPECT_FALSE(Utilities::hasMissAnimation(18));
}

// Classes 1, 2 and 3 weigh 230, 320 and 400. Other numbers, here 0 and 7, take the light 230.
TEST(Utilities, WeightsFallAsTheirClassAndUnknownAsLight) {
    EXPECT_FLOAT_EQ(Utilities::generateWeight(1), 230.0f);
    EXPECT_FLOAT_EQ(Utilities::generateWeight(2), 320.0f);
    EXPECT_FLOAT_EQ(Utilities::generateWeight(3), 400.0f);
    EXPECT_FLOAT_EQ(Utilities::generateWeight(0), 230.0f);
    EXPECT_FLOAT_EQ(Utilities::generateWeight(7), 230.0f);
}

TEST(Utilities, WeaponImageDataAndUnknownWritesNothing) {
    // The outputs start at -1, so the first call is seen to write both.
    float size = -1;
    engine::Vec2 anchor{-1, -1};
    Utilities::getWeaponImageData(kWeaponFartBomb, size, anchor);
    EXPECT_FLOAT_EQ(size, 15);
    EXPECT_EQ(anchor, (engine::Vec2{0.26f, 0.74f}));
    Utilities::getWeaponImageData(kWeaponShark, size, anchor);
    EXPECT_FLOAT_EQ(size, 4);
    EXPECT_EQ(anchor, (engine::Vec2{0.928f, 0.5f}));
    // The size is still 4 from the shark, which shows that an unknown weapon leaves the caller's
    // variables alone.
    Utilities::getWeaponImageData(99, size, anchor);
    EXPECT_FLOAT_EQ(size, 4);
}

struct DeathName {
    int gender, weapon, part;
    unsigned short frame;
    const char* expected;
};

// Whether the frame number is appended depends on gender, weapon and body part together: frame 5
// of the arrow to the head gives "head5" for the girl but plain "head" for the guy. Tear gas is
// numbered for the girl only, itchy powder for the guy only. Part 7 is unknown and adds no suffix.
TEST(Utilities, DeathFileNamesNumberOnlyTheFramedAnimations) {
    const DeathName cases[] = {
        {1, kWeaponArrow, kBodyPartHead, 5, "guy1_death_arrow_head.png"},
        {2, kWeaponArrow, kBodyPartHead, 5, "girl1_death_arrow_head5.png"},
        {2, kWeaponArrow, kBodyPartLeg, 5, "girl1_death_arrow_leg.png"},
        {1, kWeaponArrow, 7, 5, "guy1_death_arrow.png"},
        {2, kWeaponTearGas, kBodyPartTorso, 7, "girl1_death_tearGas7.png"},
        {1, kWeaponTearGas, kBodyPartTorso, 7, "guy1_death_tearGas.png"},
        {1, kWeaponItchyPowderBomb, kBodyPartTorso, 7, "guy1_death_itchyPowderBomb7.png"},
        {2, kWeaponItchyPowderBomb, kBodyPartTorso, 7, "girl1_death_itchyPowderBomb.png"},
        {1, kWeaponMudPie, kBodyPartTorso, 3, "guy1_death_mudPie3.png"},
        {1, kWeaponBomb, kBodyPartTorso, 3, "guy1_death_bomb.png"},
        {2, kWeaponUglyPotion, kBodyPartHead, 12, "girl1_death_uglyPotion12.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utilities::generateExDeathFilename(c.gender, c.weapon, c.part, c.frame), c.expected);
}

TEST(Utilities, AssetNamesAndPoints) {
    EXPECT_EQ(Utilities::generateAssetName(2, 3), "girl3");
    // A gender of -1 falls to "girl".
    EXPECT_EQ(Utilities::generateAssetName(-1, 1), "girl1");
    EXPECT_EQ(Utilities::generateWeaponAssetName("throw", 1, 2), "guy2_throw.png");
    std::string plist, prefix;
    Utilities::generateSkelFilePlistName(2, 2, plist, prefix);
    EXPECT_EQ(plist, "girl2_skel.plist");
    EXPECT_EQ(prefix, "girl2_");
    // One negative coordinate is enough to make a point count as unset, while the origin is a real
    // point.
    engine::Vec2 p{3, 4};
    Utilities::resetPoint(p);
    EXPECT_FALSE(Utilities::isPointValue(p));
    EXPECT_FALSE(Utilities::isPointValue({-1, 5}));
    EXPECT_FALSE(Utilities::isPointValue({5, -1}));
    EXPECT_TRUE(Utilities::isPointValue({0, 0}));
}

// The gender passed in is the thrower's and the file is spoken by the opposite one: male with
// voice 2 gives "female2_". An unknown phrase or a negative voice gives an empty name.
TEST(ExVoiceTable, HoldsEveryPhraseForBothVoicesAndPicksTheExsVoice) {
    const auto& names = ExVoiceTable::allNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 150u);
    EXPECT_EQ(ExVoiceTable::voice(kGenderMale, "mud_pie", 2), "female2_mud_pie.mp3");
    EXPECT_EQ(ExVoiceTable::voice(kGenderFemale, "arrow_hit_leg", 3), "male3_arrow_hit_leg.mp3");
    EXPECT_EQ(ExVoiceTable::voice(kGenderMale, "mud_pie", -1), "");
    EXPECT_EQ(ExVoiceTable::voice(kGenderMale, "no_such_phrase", 1), "");
}

}  // namespace
