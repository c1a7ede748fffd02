/*
 * Keeps the game's progress in memory and copies it to and from the progress store. Callers change
 * values through accessors that return references, and a change stays in memory until a save
 * method writes it. initGameData sets the starting values, loadData replaces coins, high scores
 * and ownership with the stored ones, and saveData writes those back and flushes once. Ownership
 * lives in strings: weapons four to a hex digit, scenes and characters one digit each. Achievement
 * counters follow the catalogue, which must be loaded before them, and have their own load and
 * save methods.
 */
#include "GameData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "AchievementManager.h"
#include "App/Utilities.h"
#include "LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/platform/ProgressStore.h"

namespace {

engine::ProgressStore& store() {
    return *engine::ProgressStore::getInstance();
}

// The store holds signed 32-bit integers: larger values are kept at the largest it can hold
// rather than wrapping to a negative number.
int32_t asStored(uint32_t value) {
    return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX));
}

// The stored count under `key`; a negative one, which the game never writes, reads as 0 and
// says so, since the next save writes the 0 over it.
uint32_t loadCount(const std::string& key) {
    const int32_t value = store().getIntegerForKey(key, 0);
    if (value >= 0) return static_cast<uint32_t>(value);
    ENGINE_LOG_WARN("GameData: stored %s is %d, below 0; it counts as 0", key.c_str(), value);
    return 0;
}

bool isWeapon(int weapon) {
    return weapon >= 0 && weapon < kWeaponCount;
}
bool isScene(int scene) {
    return scene >= 0 && scene < kSceneCount;
}
// The first character is left out because hasCharacter counts it as owned without looking at the
// string.
bool isBuyableLook(int character) {
    return character == kCharacter2 || character == kCharacter3;
}

// The catalogue target of an achievement; 0 when the entry or its amount is missing.
int achievementTarget(const PropertyMap& entry) {
    auto amount = entry.find("amount");
    if (amount == entry.end()) return 0;
    // Text that does not start with a number reads as 0, the same as a missing amount.
    return std::atoi(amount->second.c_str());
}

float percentageOf(int32_t counter, int target) {
    // Avoids dividing by zero for an entry without a usable amount. Other results are rounded
    // down: 1 of 3 is 33.
    if (target <= 0) return 0;
    // Multiplying first keeps whole percentages exact (7 of 20 is 35, not 34.999...).
    return static_cast<float>(std::floor(static_cast<double>(counter) * 100.0 / target));
}

}  // namespace

// --- fields -------------------------------------------------------------------------------------

#define GAME_DATA_FIELD(type, name, initial) \
    type& GameData::name() {                 \
        static type value = initial;         \
        return value;                        \
    }

// Each line defines an accessor that returns a reference to its own static variable, so the same
// call reads and assigns, as in coin() = 300. The initial value holds from the first use, even
// before initGameData has run; a default changed here must be changed there too.
GAME_DATA_FIELD(int32_t, gender, kGenderNone)
GAME_DATA_FIELD(int32_t, player, kCharacterNone)
GAME_DATA_FIELD(int32_t, weapon, kWeaponArrow)
GAME_DATA_FIELD(int32_t, scene, kSceneCoffeeShop)
GAME_DATA_FIELD(int32_t, exPosition, kExPositionNear)
GAME_DATA_FIELD(int32_t, targetPart, kHitNone)
GAME_DATA_FIELD(int16_t, playerScriptIndex, -1)
GAME_DATA_FIELD(int16_t, missCount, 0)
GAME_DATA_FIELD(int32_t, hitStreak, 0)
GAME_DATA_FIELD(int32_t, getBalloonTargetPrevHeightIndex, 1)
GAME_DATA_FIELD(bool, isBalloonTargetAdded, false)
GAME_DATA_FIELD(bool, willRemoveBalloonTarget, false)
GAME_DATA_FIELD(bool, isBalloonHit, false)
GAME_DATA_FIELD(bool, firstTimeUsingBalloonTarget, false)
GAME_DATA_FIELD(bool, bMuteBGM, false)
GAME_DATA_FIELD(bool, bMuteSFX, false)
GAME_DATA_FIELD(uint32_t, coin, 300)
GAME_DATA_FIELD(uint32_t, score, 0)
GAME_DATA_FIELD(std::string, ownedWeapons, EMPTY_WEAPON)
GAME_DATA_FIELD(std::string, ownedScenes, EMPTY_SCENE)
GAME_DATA_FIELD(std::string, ownedCharacters, EMPTY_CHAR)

#undef GAME_DATA_FIELD

std::vector<uint32_t>& GameData::highScores() {
    // Full size from the start, so loadData and setScore can index it by weapon without
    // initGameData having run.
    static std::vector<uint32_t> scores(kWeaponCount, 0);
    return scores;
}

std::vector<int32_t>& GameData::achievements() {
    // Empty until initGameData, loadAchievement or updateAchievement sizes it.
    // achievementsPercentage must keep the same length, since both are written at the same index.
    static std::vector<int32_t> counters;
    return counters;
}

std::vector<float>& GameData::achievementsPercentage() {
    static std::vector<float> percentages;
    return percentages;
}

// --- life cycle ---------------------------------------------------------------------------------

void GameData::initGameData() {
    // Resets memory only: what is stored stays as it is until a save.
    exPosition() = kExPositionNear;
    // The three strings must be emptied before the grants below, or the grants would be wiped and
    // old purchases would survive the reset.
    ownedWeapons() = EMPTY_WEAPON;
    ownedScenes() = EMPTY_SCENE;
    ownedCharacters() = EMPTY_CHAR;
    addWeapon(kWeaponArrow);
    gender() = kGenderNone;
    playerScriptIndex() = -1;
    score() = 0;
    coin() = 300;
    player() = kCharacterNone;
    weapon() = kWeaponArrow;
    scene() = kSceneCoffeeShop;
    missCount() = 0;
    hitStreak() = 0;
    isBalloonTargetAdded() = false;
    willRemoveBalloonTarget() = false;
    isBalloonHit() = false;
    firstTimeUsingBalloonTarget() = false;
    bMuteBGM() = false;
    bMuteSFX() = false;
    targetPart() = kHitNone;
    getBalloonTargetPrevHeightIndex() = 1;
    for (int owned : {kSceneApartment, kScenePark, kSceneInferno}) {
        if (!hasScene(owned)) addScene(owned);
    }
    if (!hasWeapon(kWeaponAngryCat)) addWeapon(kWeaponAngryCat);
    highScores().assign(kWeaponCount, 0);
    // Taken from the catalogue, so with no catalogue loaded both lists come out empty.
    size_t entries = AchievementManager::getAchievementList().size();
    achievements().assign(entries, 0);
    achievementsPercentage().assign(entries, 0);
}

// Everything is written first and committed once, so a save reaches the disk whole: a purchase
// never keeps its item without its price, whenever the game is stopped.
void GameData::saveData() {
    store().setIntegerForKey("coins", asStored(coin()));
    for (int w = 0; w < kWeaponCount; ++w) {
        // The key is the weapon's word, the same one loadData reads.
        store().setIntegerForKey(Utilities::convertWeaponTypeToString(w),
                                 asStored(highScores()[static_cast<size_t>(w)]));
    }
    saveWeapons();
    saveScenes();
    saveCharacters();
    store().flush();
}

// Replaces what is in memory. A key that was never stored loads as 0 or an empty string, so the
// 300 coins and the free items of initGameData survive a load only if saveData has stored them
// first. An empty ownership string reads as nothing owned, because charAt gives '0' past the end.
void GameData::loadData() {
    firstTimeUsingBalloonTarget() = store().getIntegerForKey("firstTimeUsingBalloonTarget", 0) != 0;
    coin() = loadCount("coins");
    for (int w = 0; w < kWeaponCount; ++w) {
        highScores()[static_cast<size_t>(w)] = loadCount(Utilities::convertWeaponTypeToString(w));
    }
    ownedWeapons() = store().getStringForKey("weapons", "");
    ownedScenes() = store().getStringForKey("scenes", "");
    ownedCharacters() = store().getStringForKey("characters", "");
}

// Sets the value without flushing; saveData calls this with its two siblings and then flushes once
// for all.
void GameData::saveWeapons() {
    store().setStringForKey("weapons", ownedWeapons());
}

void GameData::saveScenes() {
    store().setStringForKey("scenes", ownedScenes());
}

void GameData::saveCharacters() {
    store().setStringForKey("characters", ownedCharacters());
}

// Has its own flush because saveData does not write this flag.
void GameData::saveBalloonTargetUsed() {
    store().setIntegerForKey("firstTimeUsingBalloonTarget", firstTimeUsingBalloonTarget() ? 1 : 0);
    store().flush();
}

// Takes negative amounts too. The sum is made in 64 bits and then held between 0 and INT32_MAX, so
// 300 coins less 500 leaves 0 instead of wrapping to a huge unsigned number. Nothing is saved
// here.
void GameData::creditCoins(int64_t amount) {
    constexpr int64_t kMostStorable = INT32_MAX;
    const int64_t balance =
        std::clamp<int64_t>(static_cast<int64_t>(coin()) + amount, 0, kMostStorable);
    coin() = static_cast<uint32_t>(balance);
}

// --- score --------------------------------------------------------------------------------------

void GameData::setScore(uint32_t value) {
    score() = value;
    // The score is set even when no valid weapon is chosen; only the high score needs one. The new
    // best stays in memory until saveData.
    if (!isWeapon(weapon())) return;
    uint32_t& best = highScores()[static_cast<size_t>(weapon())];
    if (value > best) best = value;
}

// Adds in 64 bits so the sum cannot wrap before it is capped, then goes through setScore so that
// the high score keeps up.
void GameData::addScore(uint32_t amount) {
    constexpr uint64_t kMostStorable = INT32_MAX;
    setScore(static_cast<uint32_t>(
        std::min<uint64_t>(static_cast<uint64_t>(score()) + amount, kMostStorable)));
}

namespace {

struct HitValue {
    unsigned score, coins;
};
// Near, middle, far, and the bonus added at far on every fifth hit in a row.
using HitValues = std::array<HitValue, 4>;

const HitValues& hitValuesOf(int weapon) {
    static constexpr HitValues kStrong = {{{2, 1}, {3, 2}, {4, 3}, {3, 2}}};
    static constexpr HitValues kArrow = {{{1, 1}, {2, 2}, {3, 3}, {3, 2}}};
    static constexpr HitValues kMudPie = {{{3, 2}, {4, 3}, {5, 4}, {3, 2}}};
    static constexpr HitValues kFlat = {{{1, 1}, {1, 1}, {1, 1}, {1, 1}}};
    switch (weapon) {
        case kWeaponArrow:
            return kArrow;
        case kWeaponMudPie:
            return kMudPie;
        case kWeaponCoffeeCup:
        case kWeaponCrossbow:
        case kWeaponFartBomb:
        case kWeaponFlamethrower:
        case kWeaponMaceBalloon:
        case kWeaponPiranha:
        case kWeaponShark:
            return kFlat;
        // Covers the weapons not named above, and also a value that is no weapon.
        default:
            return kStrong;
    }
}

}  // namespace

// Uses the current weapon and streak, so both must be up to date before the call. Either output
// may be null. It only reports the values; adding them to the score and coins is up to the caller.
void GameData::generateScoreCoins(int position, unsigned* score, unsigned* coins) {
    const HitValues& values = hitValuesOf(weapon());
    const int streak = hitStreak();
    HitValue value;
    // A streak of 0 also divides evenly by 5, so it is ruled out first. With the arrow at far, a
    // streak of 5 gives 3 + 3 = 6 points and 3 + 2 = 5 coins; a streak of 6 gives 3 and 3 again.
    if (position == kExPositionFar && streak != 0 && streak % 5 == 0) {
        value = {values[2].score + values[3].score, values[2].coins + values[3].coins};
    } else {
        // An unknown position pays as near.
        const int at = position == kExPositionMiddle ? 1 : position == kExPositionFar ? 2 : 0;
        value = values[static_cast<size_t>(at)];
    }
    if (score) *score = value.score;
    if (coins) *coins = value.coins;
}

uint32_t GameData::getScore() {
    return score();
}

uint32_t GameData::getWeaponHighScore(int weaponType) {
    if (!isWeapon(weaponType)) return 0;
    return highScores()[static_cast<size_t>(weaponType)];
}

// --- ownership ----------------------------------------------------------------------------------

char GameData::charAt(const std::string& text, int position) {
    // A position past the end reads as "not owned", so a short or empty string needs no repair
    // before it is read.
    if (position < 0 || static_cast<size_t>(position) >= text.size()) return '0';
    return text[static_cast<size_t>(position)];
}

// A damaged (short) string is padded with "not owned" digits so the write lands where it should.
void GameData::setCharAt(std::string& text, int position, char value) {
    if (position < 0) return;
    if (static_cast<size_t>(position) >= text.size())
        text.resize(static_cast<size_t>(position) + 1, '0');
    text[static_cast<size_t>(position)] = value;
}

// Finds the weapon's digit with getByte and tests its bit with bitToDec. Weapon 6 is worth 4 in
// the digit at position 3, so a '5' there (4 + 1) means weapons 6 and 4 are owned.
bool GameData::hasWeapon(int weaponType) {
    if (!isWeapon(weaponType)) return false;
    char digit = charAt(ownedWeapons(), getByte(weaponType));
    if (digit == '0') return false;
    return (convertStrToInt(digit) & bitToDec(weaponType)) != 0;
}

void GameData::addWeapon(int weaponType) {
    // The ownership test is needed, not just a shortcut: updateStr adds the bit's value, so
    // granting a weapon twice would corrupt the digit.
    if (!isWeapon(weaponType) || hasWeapon(weaponType)) return;
    int position = getByte(weaponType);
    setCharAt(ownedWeapons(), position, updateStr(charAt(ownedWeapons(), position), weaponType));
}

// Does not take the price. The caller has to lower the coins before this call, so that saveData
// commits the item and the payment together. A weapon already owned returns early and saves
// nothing.
void GameData::purchaseWeapon(int weaponType) {
    if (!isWeapon(weaponType) || hasWeapon(weaponType)) return;
    addWeapon(weaponType);
    saveData();
}

bool GameData::hasScene(int sceneType) {
    return isScene(sceneType) && charAt(ownedScenes(), getBit(sceneType)) == '1';
}

void GameData::addScene(int sceneType) {
    // Writing '1' twice does no harm, so unlike addWeapon this needs no ownership test.
    if (isScene(sceneType)) setCharAt(ownedScenes(), getBit(sceneType), '1');
}

void GameData::purchaseScene(int sceneType) {
    if (!isScene(sceneType) || hasScene(sceneType)) return;
    addScene(sceneType);
    saveData();
}

bool GameData::hasCharacter(int character) {
    if (character == kCharacter1) return true;
    // The string has no place for the first character, so the position is the character's value
    // less 2.
    return isBuyableLook(character) && charAt(ownedCharacters(), character - 2) == '1';
}

void GameData::addCharacter(int character) {
    if (isBuyableLook(character)) setCharAt(ownedCharacters(), character - 2, '1');
}

void GameData::purchaseCharacter(int character) {
    if (!isBuyableLook(character) || hasCharacter(character)) return;
    addCharacter(character);
    saveData();
}

// --- digits -------------------------------------------------------------------------------------

int GameData::getByte(int weaponType) {
    // The lowest weapons sit in the last digit, as in a written hex number: 0 to 3 at position 4,
    // 4 to 7 at 3, 8 to 11 at 2, 12 to 15 at 1, and from 16 on at position 0. Changing this would
    // misread the strings already saved.
    if (weaponType >= 16) return 0;
    return 4 - weaponType / 4;
}

int GameData::binaryIndex(int weaponType) {
    return weaponType % 4;
}

// The weapon's value within its digit: 1, 2, 4 or 8. Weapon 6 has index 2 and so is worth 4.
int GameData::bitToDec(int weaponType) {
    return 1 << binaryIndex(weaponType);
}

int GameData::getBit(int sceneType) {
    return sceneType;
}

// Only "0".."9" and "A".."F" are digits; anything else (lower case included) counts as nothing
// owned, so a damaged string can never produce a value outside 0..15.
int GameData::getIntVal(char digit) {
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= '0' && digit <= '9') return digit - '0';
    return 0;
}

int GameData::convertStrToInt(char digit) {
    return getIntVal(digit);
}

char GameData::getHexChar(int value) {
    if (value >= 10 && value <= 15) return static_cast<char>('A' + value - 10);
    if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
    return '0';
}

// The bit must be clear beforehand. A '3' plus weapon 6 (worth 4) gives '7', but adding it once
// more would give 'B', which drops weapon 6 and grants weapon 7.
char GameData::updateStr(char digit, int weaponType) {
    return getHexChar(convertStrToInt(digit) + bitToDec(weaponType));
}

// --- achievements -------------------------------------------------------------------------------

void GameData::prepareAchievements() {
    // Zeroes the stored counters only; those in memory keep their values until loadAchievement
    // reads the store again.
    for (const auto& [key, entry] : AchievementManager::getAchievementList())
        store().setIntegerForKey(key, 0);
    store().flush();
}

// Rebuilds both lists from nothing, in the catalogue's own order. Percentages are never stored:
// they are worked out again from each counter and its target.
void GameData::loadAchievement() {
    const Catalogue catalogue = AchievementManager::getAchievementList();
    achievements().assign(catalogue.size(), 0);
    achievementsPercentage().assign(catalogue.size(), 0);
    size_t index = 0;
    for (const auto& [key, entry] : catalogue) {
        achievements()[index] = store().getIntegerForKey(key, 0);
        achievementsPercentage()[index] =
            percentageOf(achievements()[index], achievementTarget(entry));
        ++index;
    }
}

// Sets the counter without flushing, so it is committed with the next flush. Does nothing for an
// achievement without a key or a counter.
void GameData::saveAchievement(int achievement) {
    const std::string key = AchievementManager::keyOf(achievement);
    if (key.empty() || static_cast<size_t>(achievement) >= achievements().size()) return;
    store().setIntegerForKey(key, achievements()[static_cast<size_t>(achievement)]);
}

// Counts progress and returns the unlock message, or "" when there is nothing to announce. With a
// target of 5 and a counter at 4, an amount of 1 brings it to 5, stores it, sets 100 percent and
// returns the message; the next call returns "".
std::string GameData::updateAchievement(int achievement, int amount) {
    const PropertyMap* entry = AchievementManager::entryOf(achievement);
    if (entry == nullptr) return "";
    // Makes room when the catalogue is there but the counters have not been loaded or reset to its
    // size.
    if (static_cast<size_t>(achievement) >= achievements().size()) {
        achievements().resize(static_cast<size_t>(achievement) + 1, 0);
        achievementsPercentage().resize(static_cast<size_t>(achievement) + 1, 0);
    }
    const int target = achievementTarget(*entry);
    // This reference must be taken after the resize above, which may move the elements.
    int32_t& counter = achievements()[static_cast<size_t>(achievement)];
    // A finished achievement stops counting here, which also keeps its message from coming twice.
    // An entry without an amount has target 0, so it never starts counting from 0.
    if (counter >= target) return "";
    counter += amount;
    achievementsPercentage()[static_cast<size_t>(achievement)] = percentageOf(counter, target);
    saveAchievement(achievement);
    if (counter != target) return "";
    // The catalogue names both texts by string key; a plain text comes back from the lookup
    // unchanged, so a catalogue written in words still reads.
    auto localised = [entry](const char* field) {
        auto value = entry->find(field);
        return value == entry->end() ? std::string()
                                     : LocalizationManager::getStringForKey(value->second);
    };
    return "Achievement Unlocked!\n''" + localised("name") + "''\n" + localised("description");
}
