/*
 * Checks how the player's progress is held in memory, encoded as text and carried through the
 * key-value store to the next start. GameData is static state, so SetUp puts it back to its
 * defaults, while store() and restart() from the fixture give the saved side. The usual path is to
 * change GameData, save, restart, then read either the raw keys or what initGameData() followed by
 * loadData() brings back. Weapons are bits of a five-digit hexadecimal string, scenes and
 * characters take one digit each, and high scores have a key per weapon.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <functional>
#include <set>

#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "helpers/InstrumentedVfs.h"
#include "helpers/LogCapture.h"
#include "helpers/ProgressFixture.h"

namespace {

class GameDataTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        AchievementManager::clear();
        GameData::initGameData();
    }
};

TEST_F(GameDataTest, FreshStartStoresTheDefaults) {
    GameData::saveData();
    restart();
    EXPECT_EQ(store().getStringForKey("weapons"), "00003");
    EXPECT_EQ(store().getStringForKey("scenes"), "10111");
    EXPECT_EQ(store().getStringForKey("characters"), "00");
    // The fallback of -1 differs from any default, so a key that was not written cannot pass for a
    // stored value.
    EXPECT_EQ(store().getIntegerForKey("coins", -1), 300);
    for (int w = 0; w < kWeaponCount; ++w) {
        EXPECT_EQ(store().getIntegerForKey(Utilities::convertWeaponTypeToString(w), -1), 0) << w;
    }
    EXPECT_EQ(GameData::weapon(), kWeaponArrow);
    EXPECT_EQ(GameData::scene(), kSceneCoffeeShop);
    EXPECT_EQ(GameData::targetPart(), kHitNone);
}

// Weapon w is bit w, counted from the right end of the string. From "00003" (weapons 0 and 1), the
// crossbow's bit 5 adds 0x20 to give "00023", the fire arrow's bit 7 adds 0x80 to give "000A3",
// and the shark's bit 15 adds 0x8000 to give "080A3".
TEST_F(GameDataTest, WeaponPurchasesSetTheirHexadecimalBits) {
    struct Step {
        int weapon;
        const char* expected;
    };
    const Step steps[] = {{kWeaponCrossbow, "00023"},
                          {kWeaponFireArrow, "000A3"},
                          {kWeaponShark, "080A3"},
                          {kWeaponUglyPotion, "280A3"},
                          {kWeaponTearGas, "380A3"}};
    for (const Step& step : steps) {
        GameData::purchaseWeapon(step.weapon);
        EXPECT_EQ(GameData::ownedWeapons(), step.expected);
        EXPECT_EQ(store().getStringForKey("weapons"), step.expected);
    }
    const std::set<int> owned = {0, 1, 5, 7, 15, 16, 17};
    for (int w = 0; w < kWeaponCount; ++w)
        EXPECT_EQ(GameData::hasWeapon(w), owned.contains(w)) << w;

    // Adding weapons that are already owned must leave their bits set. All 18 bits together are
    // 0x3FFFF.
    for (int w = 0; w < kWeaponCount; ++w) GameData::addWeapon(w);
    EXPECT_EQ(GameData::ownedWeapons(), "3FFFF");
}

// SetUp fills memory without saving, so the keys are still absent from the store and the "absent"
// fallback reveals even a write that would not change the value.
TEST_F(GameDataTest, PurchasingWhatIsOwnedWritesNothing) {
    GameData::purchaseWeapon(kWeaponArrow);
    GameData::purchaseScene(kSceneCoffeeShop);
    GameData::purchaseCharacter(kCharacter1);
    EXPECT_EQ(store().getStringForKey("weapons", "absent"), "absent");
    EXPECT_EQ(store().getStringForKey("scenes", "absent"), "absent");
    EXPECT_EQ(store().getStringForKey("characters", "absent"), "absent");

    GameData::purchaseScene(kSceneOffice);
    EXPECT_EQ(store().getStringForKey("scenes"), "11111");
    GameData::purchaseCharacter(kCharacter3);
    EXPECT_EQ(store().getStringForKey("characters"), "01");
}

// What a save keeps on the disk, as the next start reads it.
struct SavedRecord {
    int32_t coins;
    int32_t arrowHighScore;
    std::string weapons, scenes, characters;
    // Member-wise equality lets one EXPECT_EQ compare a whole save, so a mix of old and new fields
    // fails.
    bool operator==(const SavedRecord&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of SavedRecord.
void PrintTo(const SavedRecord& r, std::ostream* out) {
    *out << r.coins << " coins, arrow " << r.arrowHighScore << ", " << r.weapons << " " << r.scenes
         << " " << r.characters;
}

// The game stopped right after the first commit of a save reached the disk: the next start
// finds the whole save, never an item without its price.
TEST_F(GameDataTest, ASaveReachesTheDiskInOneCommit) {
    struct Case {
        const char* name;
        std::function<void()> save;
        SavedRecord kept;
    };
    const Case cases[] = {
        {"a save",
         [] {
             GameData::coin() = 1234;
             GameData::setScore(40);
             GameData::addWeapon(kWeaponShark);
             GameData::addScene(kSceneOffice);
             GameData::addCharacter(kCharacter2);
             GameData::saveData();
         },
         {1234, 40, "08003", "11111", "10"}},
        {"a weapon bought",
         [] {
             // The price is taken in memory first and the purchase then writes coins and item
             // together. If the two went out in separate commits, the record would show only one
             // of 50 coins and the new weapon.
             GameData::creditCoins(-250);
             GameData::purchaseWeapon(kWeaponRottenEgg);
         },
         {50, 0, "04003", "10111", "00"}},
        {"a scene bought",
         [] {
             GameData::creditCoins(-300);
             GameData::purchaseScene(kSceneOffice);
         },
         {0, 0, "00003", "11111", "00"}},
        {"a look bought",
         [] {
             GameData::creditCoins(-100);
             GameData::purchaseCharacter(kCharacter3);
         },
         {200, 0, "00003", "10111", "01"}},
    };
    // Has to exist before the first restart() below, so that the store's files are opened through
    // it.
    InstrumentedVfs disk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        GameData::initGameData();
        // Gives every case the same starting record of 300 coins and default items. It must come
        // before the fault is armed, or its own sync would be the one counted.
        GameData::saveData();
        disk.failWritesAfterSyncs(1, SQLITE_IOERR_WRITE);
        c.save();
        // Reads the disk as a new start would while the fault is still on, so nothing written
        // after the first sync can slip into the record.
        auto next = nextStart();
        const SavedRecord saved{next->getIntegerForKey("coins", -1),
                                next->getIntegerForKey("arrow", -1),
                                next->getStringForKey("weapons"), next->getStringForKey("scenes"),
                                next->getStringForKey("characters")};
        // Lifts the fault so that the next case can restart and store its starting record.
        disk.failWritesWith(0);
        EXPECT_EQ(saved, c.kept);
    }
    restart();  // its files go through the instrumented layer, which ends here
}

TEST_F(GameDataTest, DamagedOwnedStringsReadAsNotOwnedAndStaySafe) {
    struct Case {
        const char* weapons;
        int weapon;
        bool owned;
    };
    // The arrow is bit 1 of the last digit, so "0000" is too short to hold it. Lower-case 'a'
    // would have that bit set if it were read as 10, but only upper-case digits count and it reads
    // as 0, as 'G' does. The tear gas is bit 16, the lowest bit of the leading '3'.
    const Case cases[] = {
        {"", kWeaponArrow, false},      {"0000", kWeaponArrow, false},
        {"0000a", kWeaponArrow, false}, {"0000G", kWeaponArrow, false},
        {"00002", kWeaponArrow, true},  {"3FFFF", kWeaponTearGas, true},
    };
    for (const Case& c : cases) {
        GameData::ownedWeapons() = c.weapons;
        EXPECT_EQ(GameData::hasWeapon(c.weapon), c.owned) << c.weapons;
    }
    GameData::ownedWeapons() = "00";
    GameData::addWeapon(kWeaponArrow);  // lands at its own position, padding the rest
    EXPECT_EQ(GameData::ownedWeapons(), "00002");

    GameData::ownedScenes() = "1";
    EXPECT_FALSE(GameData::hasScene(kSceneInferno));
    // The characters string has digits for the second and third characters only. The first is
    // owned whatever the string says, even when it is empty.
    GameData::ownedCharacters() = "";
    EXPECT_TRUE(GameData::hasCharacter(kCharacter1));
    EXPECT_FALSE(GameData::hasCharacter(kCharacter3));
    EXPECT_FALSE(GameData::hasWeapon(kWeaponCount));
}

// setScore() replaces the current score but only raises the best of the weapon in hand: 12 then 5
// leaves a score of 5 and a best of 12. Switching weapons must leave the other best alone.
TEST_F(GameDataTest, HighScoreFollowsTheWeaponInHand) {
    GameData::weapon() = kWeaponBomb;
    GameData::setScore(12);
    GameData::setScore(5);
    EXPECT_EQ(GameData::getScore(), 5u);
    EXPECT_EQ(GameData::getWeaponHighScore(kWeaponBomb), 12u);
    GameData::weapon() = kWeaponShark;
    EXPECT_EQ(GameData::getWeaponHighScore(kWeaponShark), 0u);
    GameData::setScore(7);
    EXPECT_EQ(GameData::getWeaponHighScore(kWeaponShark), 7u);
    EXPECT_EQ(GameData::getWeaponHighScore(kWeaponBomb), 12u);
}

TEST_F(GameDataTest, SavedProgressLoadsBackAfterARestart) {
    // The largest value a signed 32-bit store entry can hold, so it must come back without turning
    // negative.
    GameData::coin() = 2147483647u;
    GameData::weapon() = kWeaponMudPie;
    GameData::setScore(41);
    GameData::addWeapon(kWeaponShark);
    GameData::addCharacter(kCharacter2);
    GameData::firstTimeUsingBalloonTarget() = true;
    GameData::saveData();
    // The balloon flag has a save call of its own beside saveData().
    GameData::saveBalloonTargetUsed();
    restart();

    // Puts memory back to the defaults first, so the values checked below can only have come from
    // the store.
    GameData::initGameData();
    GameData::loadData();
    EXPECT_EQ(GameData::coin(), 2147483647u);
    EXPECT_EQ(GameData::getWeaponHighScore(kWeaponMudPie), 41u);
    EXPECT_TRUE(GameData::hasWeapon(kWeaponShark));
    EXPECT_TRUE(GameData::hasCharacter(kCharacter2));
    EXPECT_TRUE(GameData::firstTimeUsingBalloonTarget());
    EXPECT_EQ(GameData::weapon(), kWeaponArrow);  // current choices are not remembered
}

TEST_F(GameDataTest, NegativeStoredCountsLoadAsZeroWithALine) {
    const std::string bombKey = Utilities::convertWeaponTypeToString(kWeaponBomb);
    store().setIntegerForKey("coins", -5);
    store().setIntegerForKey(bombKey, INT32_MIN);
    store().setIntegerForKey(Utilities::convertWeaponTypeToString(kWeaponShark), 9);
    restart();
    LogCapture log;
    GameData::initGameData();
    GameData::loadData();
    EXPECT_EQ(GameData::coin(), 0u);
    EXPECT_EQ(GameData::getWeaponHighScore(kWeaponBomb), 0u);
    EXPECT_EQ(GameData::getWeaponHighScore(kWeaponShark), 9u);
    EXPECT_EQ(log.countContaining("stored coins is -5, below 0"), 1u);
    EXPECT_EQ(log.countContaining("stored " + bombKey + " is -2147483648, below 0"), 1u);
    // Exactly the two damaged counts are reported. The shark's 9 and the keys that were not stored
    // stay silent.
    EXPECT_EQ(log.countContaining("below 0"), 2u);
}

// The digit index is 4 - w / 4 and the value inside the digit is 1 << (w % 4). The fire arrow, 7,
// lands in digit 3, and the shark, 15, in digit 1. Setting the cat's bit 0 turns '8' into '9', and
// setting the crossbow's bit 5, worth 2 in its digit, turns '0' into '2'.
TEST_F(GameDataTest, DigitHelpersMatchTheirTables) {
    EXPECT_EQ(GameData::getByte(kWeaponAngryCat), 4);
    EXPECT_EQ(GameData::getByte(kWeaponFireArrow), 3);
    EXPECT_EQ(GameData::getByte(kWeaponMaceBalloon), 2);
    EXPECT_EQ(GameData::getByte(kWeaponShark), 1);
    EXPECT_EQ(GameData::getByte(kWeaponUglyPotion), 0);
    EXPECT_EQ(GameData::bitToDec(kWeaponChangeOfHeart), 8);
    EXPECT_EQ(GameData::getIntVal('F'), 15);
    EXPECT_EQ(GameData::getIntVal('f'), 0);
    EXPECT_EQ(GameData::getHexChar(10), 'A');
    EXPECT_EQ(GameData::updateStr('8', kWeaponAngryCat), '9');
    EXPECT_EQ(GameData::updateStr('0', kWeaponCrossbow), '2');
}

}  // namespace
