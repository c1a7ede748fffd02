// Checks the game's own data files as shipped: every text the game asks for exists in English
// and Spanish, achievements sort into the order the code counts them in, and everything sold
// has a price.
#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/AchievementManager.h"
#include "Data/ItemManager.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "engine/platform/FileUtils.h"

namespace {

// Texts the screens ask for by key.
const char* kScreenKeys[] = {
    "alert_wait",
    "alert_nocoins",
    "alert_hatex",
    "alert_home",
    "alert_recieve5coins",
    "alert_watchvid",
    "main_play",
    "main_tutorial",
    "main_achievements",
    "main_moregames",
    "main_privacypolicy",
    "main_language",
    "hit_balloon",
    "runaway",
    "heartshot",
    "headshot",
    "misstorso",
    "misshead",
    "missleg",
    "retry",
    "best",
    "game_paused",
    "target",
    "target_heart_desc",
    "target_head_desc",
    "target_leg_desc",
    "tapclose",
    "imhit",
    "gotmegood",
    "ow",
    "notyoume",
    "label_selex1",
    "label_selex2",
    "btn_back",
    "tab_wep",
    "tab_scene",
    "tab_options",
    "tab_getFreeCoin",
    "btn_buy",
    "btn_use",
    "btn_sound_on",
    "btn_sound_off",
    "btn_music_on",
    "btn_music_off",
    "FREE",
    "GET FREE COINS!",
    "WATCH VIDEO AD",
    "CHECK OFFERS",
    "WEAPON DESCRIPTION",
    "tut1",
    "tut2",
    "localization_menu",
    "highscore",
};

class GameDataFilesTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the files are read one time only. The
    // resource root must be set before the init calls that read from it. The catalogues are static
    // and may still hold entries from other suites in the same program, hence the clearing first.
    static void SetUpTestSuite() {
        engine::FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
        ItemManager::clear();
        AchievementManager::clear();
        ScriptManager::clear();
        ItemManager::initItems();
        AchievementManager::initAchievements();
        ScriptManager::initScripts();
        LocalizationManager::initLocalization();
    }
    // Empties the catalogues so that the shipped entries do not leak into other suites.
    static void TearDownTestSuite() {
        ItemManager::clear();
        AchievementManager::clear();
        ScriptManager::clear();
    }

    // Gathers the text keys from the fixed list and from the data itself, so a new weapon, scene,
    // achievement or dialogue line is checked without touching this test. It must run after the
    // catalogues are loaded. Keys may repeat, which only repeats a check.
    static std::vector<std::string> keysTheGameUses() {
        std::vector<std::string> keys(std::begin(kScreenKeys), std::end(kScreenKeys));
        for (int w = 0; w < kWeaponCount; ++w) {
            // Names and descriptions are found by suffix: the asset word "firearrow" asks for
            // "firearrow_name" and "firearrow_desc".
            keys.push_back(Utilities::convertWeaponTypeToString(w) + "_name");
            keys.push_back(Utilities::convertWeaponTypeToString(w) + "_desc");
        }
        for (int s = 0; s < kSceneCount; ++s) {
            keys.push_back(Utilities::convertSceneTypeToString(s) + "_name");
            keys.push_back(Utilities::convertSceneTypeToString(s) + "_desc");
        }
        for (const auto& [key, entry] : AchievementManager::getAchievementList()) {
            // at() throws when the property is missing, so an achievement without a name or
            // description fails the test instead of adding an empty key.
            keys.push_back(entry.at("name"));
            keys.push_back(entry.at("description"));
        }
        for (const auto* list : {&ScriptManager::playerScripts(), &ScriptManager::exScripts()}) {
            for (const ScriptData& line : *list) {
                // A line may lack the player's part, and then there is no key to look up.
                if (!line.playerScript.empty()) keys.push_back(line.playerScript);
                // "0" is a marker and not a text key: it stands for a line without a fixed answer
                // from the ex.
                if (line.exScript != "0") keys.push_back(line.exScript);
            }
        }
        return keys;
    }
};

TEST_F(GameDataFilesTest, EveryKeyHasEnglishAndSpanishText) {
    const auto& table = LocalizationManager::table();
    // Five languages are checked, not only the two in the test's name. A key absent from one table
    // fails for that language alone, and the message names both.
    for (const char* code : {"en", "ch", "kr", "jp", "sp"}) {
        // Asserted first because at() below would throw for a missing language.
        ASSERT_TRUE(table.contains(code)) << code;
        for (const std::string& key : keysTheGameUses()) {
            auto text = table.at(code).find(key);
            // A key that exists with an empty text counts as missing too.
            EXPECT_TRUE(text != table.at(code).end() && !text->second.empty())
                << code << ": " << key;
        }
    }
    // Equal texts would pass the loop above, so one sample shows that the Spanish table is not a
    // copy of the English one.
    EXPECT_NE(table.at("sp").at("alert_nocoins"), table.at("en").at("alert_nocoins"));
}

// The code refers to achievements by number, and the number is the position in the sorted
// catalogue. An entry added or renamed so that it sorts elsewhere shifts the entries between and
// makes the constants point at the wrong ones.
TEST_F(GameDataFilesTest, AchievementsSortIntoTheOrderTheCodeCounts) {
    // With a wrong count the positions below would be meaningless, so the test stops here.
    ASSERT_EQ(AchievementManager::getAchievementList().size(),
              static_cast<size_t>(kAchievementCount));
    // One family of achievements: the position of its first tier, how many tiers follow each other
    // and the word that their keys share.
    struct Row {
        int first;
        int count;
        const char* word;
    };
    const Row rows[] = {{kAchievementHit1, 3, "hit"},
                        {kAchievementMiss1, 4, "miss"},
                        {kAchievementArrowShot1, 3, "arrowshot"},
                        {kAchievementBomb1, 3, "bomb"},
                        {kAchievementFireArrow1, 3, "firearrow"},
                        {kAchievementLightningBolt1, 3, "lightningbolt"},
                        {kAchievementRottenEgg1, 3, "rottenegg"},
                        {kAchievementMudPie1, 3, "mudpie"},
                        {kAchievementTearGas1, 3, "teargas"},
                        {kAchievementChangeOfHeart1, 3, "changeofheart"},
                        {kAchievementCrossbow1, 3, "crossbow"},
                        {kAchievementCoffeeCup1, 3, "coffeecup"},
                        {kAchievementFlamethrower1, 3, "flamethrower"},
                        {kAchievementMaceBalloon1, 3, "maceballoon"},
                        {kAchievementUglyPotion1, 3, "uglypotion"},
                        {kAchievementItchyPowderBomb1, 3, "itchypowder"},
                        {kAchievementPiranha1, 3, "piranha"},
                        {kAchievementShark1, 3, "shark"},
                        {kAchievementSpare, 1, "spare"},
                        {kAchievementHeadshot1, 3, "headshot"}};
    for (const Row& row : rows) {
        int previousAmount = 0;
        for (int i = 0; i < row.count; ++i) {
            const std::string key = AchievementManager::keyOf(row.first + i);
            // Cuts six characters from the front and the tier character from the end. A key of ten
            // characters ending in "hit1" leaves 10 - 7 = 3 characters from position 6, which is
            // "hit".
            EXPECT_EQ(key.substr(6, key.size() - 7), row.word) << key;
            int amount = std::stoi(AchievementManager::entryOf(row.first + i)->at("amount"));
            // The comparison is strict and starts from 0 for each family, so the first amount must
            // be positive and no two tiers can complete on the same hit.
            EXPECT_GT(amount, previousAmount) << key << ": tiers must grow";
            previousAmount = amount;
        }
    }
}

TEST_F(GameDataFilesTest, EverythingSoldHasAPriceAndAWeight) {
    for (int w = 0; w < kWeaponCount; ++w) {
        auto item = ItemManager::getItemData(Utilities::convertWeaponTypeToString(w));
        // Indexing a property that is absent yields an empty string, so a missing price fails here
        // in the same way as a blank one.
        EXPECT_FALSE(item["price"].empty()) << w;
        // atoi gives 0 for a missing or non-numeric weight; the range check then decides.
        int weight = std::atoi(item["weight"].c_str());
        EXPECT_TRUE(weight >= kWeightLight && weight <= kWeightHeavy) << w;
    }
    EXPECT_EQ(ItemManager::getItemData("arrow")["price"], "0");
    EXPECT_EQ(ItemManager::getItemData("angryCat")["price"], "0");
    for (int s = 0; s < kSceneCount; ++s) {
        auto scene = ItemManager::getSceneData(Utilities::convertSceneTypeToString(s));
        // Must come before the comparison below: an empty price also differs from "0" and would
        // pass as the paid scene.
        ASSERT_FALSE(scene["price"].empty()) << s;
        // Both sides must agree, so the office has to cost something and the other scenes have to
        // be exactly "0".
        EXPECT_EQ(scene["price"] != "0", s == kSceneOffice) << s;
    }
}

// Checks that the dialogue rules never run dry: there are lines for the ex, at least one player
// line leaves the answer open, and a throw by either gender with any weapon yields text.
TEST_F(GameDataFilesTest, DialogueGivesEveryRuleSomethingToActOn) {
    EXPECT_FALSE(ScriptManager::exScripts().empty());
    bool answeredAtRandom = false;
    for (const ScriptData& line : ScriptManager::playerScripts())
        answeredAtRandom |= line.exScript == "0";
    EXPECT_TRUE(answeredAtRandom);
    // Every weapon and both thrower genders get a line.
    for (int gender : {kGenderMale, kGenderFemale}) {
        for (int w = 0; w < kWeaponCount; ++w) {
            // Set afresh for each pair of gender and weapon, so that no earlier pick influences
            // the next pair.
            int16_t last = -1;
            std::string player, ex;
            ScriptManager::getNextScripts(gender, last, w, player, ex);
            EXPECT_FALSE(player.empty() || ex.empty()) << gender << "/" << w;
            // The ex is of the opposite gender to the thrower here, so the gender is swapped for
            // the miss line.
            ScriptManager::getMissScript(w, gender == kGenderMale ? kGenderFemale : kGenderMale,
                                         player, ex);
            EXPECT_FALSE(player.empty()) << w;
        }
    }
}

}  // namespace
