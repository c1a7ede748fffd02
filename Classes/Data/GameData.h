#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "App/GameTypes.h"

// Owned-items strings before anything is added to them.
inline const std::string EMPTY_WEAPON = "00000";
inline const std::string EMPTY_SCENE = "10000";
inline const std::string EMPTY_CHAR = "00";

// Everything the game remembers about the player and the current run. Process-wide: every
// accessor returns a modifiable reference. Part of it lives in the progress store between runs.
class GameData {
public:
    // --- life cycle ---
    static void initGameData();
    // Writes the coins, the high scores and the owned strings and commits them together.
    static void saveData();
    static void loadData();
    // Each writes its owned string; it reaches the disk with the frame's other writes, or with
    // the save that called it.
    static void saveWeapons();
    static void saveScenes();
    static void saveCharacters();
    static void saveBalloonTargetUsed();

    // --- current choices and round state (memory only) ---
    static int32_t& gender();
    static int32_t& player();
    static int32_t& weapon();
    static int32_t& scene();
    static int32_t& exPosition();
    static int32_t& targetPart();
    static int16_t& playerScriptIndex();
    static int16_t& missCount();
    static int32_t& hitStreak();
    static int32_t& getBalloonTargetPrevHeightIndex();
    static bool& isBalloonTargetAdded();
    static bool& willRemoveBalloonTarget();
    static bool& isBalloonHit();
    static bool& firstTimeUsingBalloonTarget();
    static bool& bMuteBGM();
    static bool& bMuteSFX();
    static uint32_t& coin();
    // Adds (or takes) coins, keeping the balance within what the store can hold: never below 0,
    // never above 2147483647.
    static void creditCoins(int64_t amount);

    // --- score ---
    static void setScore(uint32_t score);
    // Adds to the round's score, keeping it within what the store can hold (2147483647).
    static void addScore(uint32_t amount);
    // What a hit on the ex standing at `position` is worth with the current weapon; every fifth
    // hit in a row at the far distance earns a bonus on top.
    static void generateScoreCoins(int position, unsigned* score, unsigned* coins);
    static uint32_t getScore();
    static uint32_t getWeaponHighScore(int weapon);

    // --- ownership ---
    static bool hasWeapon(int weapon);
    static void addWeapon(int weapon);
    // A purchase adds the item and saves the whole record, the balance the caller has already
    // taken the price from included, in one commit.
    static void purchaseWeapon(int weapon);
    static bool hasScene(int scene);
    static void addScene(int scene);
    static void purchaseScene(int scene);
    static bool hasCharacter(int character);
    static void addCharacter(int character);
    static void purchaseCharacter(int character);
    // The owned strings exactly as they are stored.
    static std::string& ownedWeapons();
    static std::string& ownedScenes();
    static std::string& ownedCharacters();

    // --- digit operations on the owned-weapons string ---
    static int getByte(int weapon);
    static int binaryIndex(int weapon);
    static int bitToDec(int weapon);
    static int getBit(int scene);
    static int getIntVal(char digit);
    static int convertStrToInt(char digit);
    static char getHexChar(int value);
    static char updateStr(char digit, int weapon);

    // --- achievements (counters indexed by the Achievements value) ---
    static std::vector<int32_t>& achievements();
    static std::vector<float>& achievementsPercentage();
    static void prepareAchievements();
    static void loadAchievement();
    static void saveAchievement(int achievement);
    // Advances the achievement; gives the unlock message, or "" when nothing was unlocked.
    static std::string updateAchievement(int achievement, int amount);

private:
    static uint32_t& score();
    static std::vector<uint32_t>& highScores();
    // The character at `position`, or '0' past the end of a damaged string.
    static char charAt(const std::string& text, int position);
    static void setCharAt(std::string& text, int position, char value);
};
