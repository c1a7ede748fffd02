// What a hit is worth, and that the score and coins never wrap.
#include <gtest/gtest.h>

#include <climits>

#include "Data/GameData.h"

namespace {

// The weapon, streak and score live in GameData's shared state rather than in the fixture, so the
// destructor puts them back; otherwise the next test would start from the last row of the table.
class HitScoreTest : public ::testing::Test {
protected:
    ~HitScoreTest() override {
        GameData::weapon() = kWeaponArrow;
        GameData::hitStreak() = 0;
        GameData::setScore(0);
    }
};

// At far, a fifth hit in a row doubles the arrow's 3 points to 6; the bomb then adds 1, giving 7,
// and the mud pie 2, giving 8. Coins rise less: 5, 5 and 6.
TEST_F(HitScoreTest, TheTableByWeaponDistanceAndStreak) {
    struct Case {
        const char* name;
        int weapon, position, streak;
        unsigned score, coins;
    } cases[] = {
        {"arrow near", kWeaponArrow, kExPositionNear, 1, 1, 1},
        {"arrow middle", kWeaponArrow, kExPositionMiddle, 2, 2, 2},
        {"arrow far, fourth in a row", kWeaponArrow, kExPositionFar, 4, 3, 3},
        {"arrow far, fifth in a row", kWeaponArrow, kExPositionFar, 5, 6, 5},
        {"arrow far, tenth in a row", kWeaponArrow, kExPositionFar, 10, 6, 5},
        {"fifth in a row but not far", kWeaponArrow, kExPositionMiddle, 5, 2, 2},
        {"bomb near", kWeaponBomb, kExPositionNear, 1, 2, 1},
        {"bomb far, fifth", kWeaponBomb, kExPositionFar, 5, 7, 5},
        {"mud pie middle", kWeaponMudPie, kExPositionMiddle, 1, 4, 3},
        {"mud pie far, fifth", kWeaponMudPie, kExPositionFar, 5, 8, 6},
        {"shark far", kWeaponShark, kExPositionFar, 1, 1, 1},
        {"shark far, fifth", kWeaponShark, kExPositionFar, 5, 2, 2},
        {"streak of nought at far", kWeaponArrow, kExPositionFar, 0, 3, 3},
    };
    for (const Case& c : cases) {
        GameData::weapon() = c.weapon;
        GameData::hitStreak() = c.streak;
        // No row expects nought, so an output that was left unwritten fails.
        unsigned score = 0, coins = 0;
        GameData::generateScoreCoins(c.position, &score, &coins);
        EXPECT_EQ(score, c.score) << c.name;
        EXPECT_EQ(coins, c.coins) << c.name;
    }
}

TEST_F(HitScoreTest, ScoreAndCoinsStopAtWhatTheStoreHolds) {
    GameData::setScore(INT32_MAX - 1);
    // The plain sum, 2147483652, still fits in 32 unsigned bits, so only a limit at INT32_MAX
    // gives the expected value.
    GameData::addScore(6);
    EXPECT_EQ(GameData::getScore(), uint32_t(INT32_MAX));
    // Here the 32-bit sum itself would wrap to 2147483646, so the limit has to hold even when the
    // addition overflows.
    GameData::addScore(UINT32_MAX);
    EXPECT_EQ(GameData::getScore(), uint32_t(INT32_MAX));

    // The destructor does not restore the coins, so this test saves and restores them itself.
    const uint32_t coins = GameData::coin();
    GameData::coin() = INT32_MAX - 2;
    GameData::creditCoins(5);
    EXPECT_EQ(GameData::coin(), uint32_t(INT32_MAX));
    GameData::coin() = coins;
}

}  // namespace
