/*
 * Checks how script lines are parsed from XML and picked for a throw or a miss. entry() and file()
 * build the data, ScriptManager sorts it by speaker (0 for the player's lines, 1 for the ex's
 * answers, 2 for misses), and next() and miss() return the chosen pair. ScriptedRandom fixes the
 * draws, so each expected line follows from the order of the candidates and the index of the last
 * pick. The loaded scripts are shared state and are cleared around each test.
 */
#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "Data/ScriptManager.h"
#include "support/LogCapture.h"
#include "helpers/ScriptedRandom.h"

namespace {

std::string entry(int speaker, const char* gender, const char* weapon, const char* player,
                  const char* ex) {
    std::string text = "<line>\n<speaker>" + std::to_string(speaker) + "</speaker>";
    // A null gender leaves the element out altogether, which the parser treats differently from
    // any value: the line takes the gender of the entry before it.
    if (gender) text += std::string("<gender>") + gender + "</gender>";
    return text + "<weapon>" + weapon + "</weapon><playerScript>" + player +
           "</playerScript><exScript>" + ex + "</exScript></line>";
}

std::string file(const std::vector<std::string>& entries) {
    std::string text = "<scripts>";
    for (const auto& e : entries) text += e;
    return text + "</scripts>";
}

class ScriptManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ScriptManager::clear(); }
    void TearDown() override { ScriptManager::clear(); }

    // Passes the fixture's `last` by reference, so successive calls in a test remember the
    // previous pick. Note that gender comes before weapon here and after it in miss().
    std::pair<std::string, std::string> next(int gender, int weapon) {
        std::string player, ex;
        ScriptManager::getNextScripts(gender, last, weapon, player, ex);
        return {player, ex};
    }
    std::pair<std::string, std::string> miss(int weapon, int gender) {
        std::string player, ex;
        ScriptManager::getMissScript(weapon, gender, player, ex);
        return {player, ex};
    }
    int16_t last = -1;
};

TEST_F(ScriptManagerTest, TwoAcceptableLinesAlternate) {
    ScriptManager::loadScripts(
        file({entry(0, "3", " ", "p0", "e0"), entry(0, "3", " ", "p1", "e1")}));
    // The first call takes 0. The second draws 0 again, refuses it as the last pick, and takes 1.
    ScriptedRandom random({0, 0, 1});
    EXPECT_EQ(next(kGenderMale, kWeaponArrow).first, "p0");
    EXPECT_EQ(next(kGenderMale, kWeaponArrow).first, "p1");  // the repeated pick is rejected
    EXPECT_EQ(last, 1);
    EXPECT_EQ(next(kGenderMale, kWeaponArrow).first, "p0");
}

TEST_F(ScriptManagerTest, GenderAndWeaponListsDecideTheCandidates) {
    ScriptManager::loadScripts(file({
        entry(0, "1", " ", "for-male", "x"),
        entry(0, "2", "1, 5", "arrow-or-crossbow-female", "x"),
        entry(0, "3", "2", "bomb-any", "x"),
    }));
    // Candidates for a female thrower with the crossbow: generic [0] then crossbow's [1].
    ScriptedRandom random({0, 1, 0, 1});
    EXPECT_EQ(next(kGenderFemale, kWeaponCrossbow).first, "arrow-or-crossbow-female");
    // The old index pointed into the crossbow's candidates and means nothing among the bomb's.
    last = -1;
    EXPECT_EQ(next(kGenderMale, kWeaponBomb).first, "for-male");
    EXPECT_EQ(next(kGenderMale, kWeaponBomb).first, "bomb-any");
}

// An ex script of "0" is not shown as text but asks for a line of speaker 1. Draw 0 picks the
// player's line and draw 1 picks "ex-b" from the two answers, both of which suit a female thrower.
TEST_F(ScriptManagerTest, ZeroAnswerTakesARandomExLineAndGenderCarriesOver) {
    ScriptManager::loadScripts(file({
        entry(0, "2", " ", "p", "0"),
        entry(1, nullptr, " ", "", "ex-a"),  // no gender element: keeps 2
        entry(1, "3", " ", "", "ex-b"),
    }));
    ASSERT_EQ(ScriptManager::exScripts().size(), 2u);
    EXPECT_EQ(ScriptManager::exScripts()[0].gender, 2);
    ScriptedRandom random({0, 1});
    EXPECT_EQ(next(kGenderFemale, kWeaponArrow),
              (std::pair<std::string, std::string>{"p", "ex-b"}));
}

// Weapon "-1" marks the generic miss line. A weapon's own list wins only with exactly one line
// that also suits the gender.
TEST_F(ScriptManagerTest, MissListForAWeaponIsUsedOnlyWhenItIsOneMatchingLine) {
    ScriptManager::loadScripts(file({
        entry(2, "3", "-1", "generic", "g"),
        entry(2, "2", "0", "cat", "c"),
        entry(2, "3", "2", "bomb-a", "b"),
        entry(2, "3", "2", "bomb-b", "b"),
    }));
    ScriptedRandom random({0});
    struct Case {
        int weapon;
        int gender;
        const char* expected;
    };
    const Case cases[] = {
        {kWeaponAngryCat, kGenderFemale, "cat"},
        {kWeaponAngryCat, kGenderMale, "generic"},  // the single line is for the other gender
        {kWeaponBomb, 3, "generic"},                // two lines: never used
        {kWeaponShark, kGenderFemale, "generic"},
    };
    for (const Case& c : cases) EXPECT_EQ(miss(c.weapon, c.gender).first, c.expected) << c.weapon;
}

TEST_F(ScriptManagerTest, DataWithoutAnAcceptableLineEndsWithEmptyLines) {
    LogCapture log;
    EXPECT_EQ(next(kGenderMale, kWeaponArrow).first, "");  // nothing loaded
    ScriptManager::loadScripts(file({entry(0, "1", " ", "only", "x")}));
    EXPECT_EQ(next(kGenderFemale, kWeaponArrow).first, "");  // wrong gender only
    EXPECT_EQ(next(kGenderMale, kWeaponArrow).first, "only");
    // The single candidate is also the last pick, so the search has to give up with empty lines
    // instead of drawing forever.
    EXPECT_EQ(next(kGenderMale, kWeaponArrow),
              (std::pair<std::string, std::string>{"", ""}));  // only the last
    EXPECT_EQ(miss(kWeaponArrow, kGenderMale).first, "");
    // One warning at least for each of the four calls that found nothing: three throws and a miss.
    EXPECT_GE(log.countAtLeast(engine::LogLevel::Warning), 4u);
}

}  // namespace
