// Runs the real game binary headless on the play screen: coins credited by the host buy the
// rotten egg in the store, the egg goes into use, the panel closes and the egg is thrown. Reads
// what happened from the trace and the saved progress.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "App/GameTypes.h"
#include "Data/GameData.h"
#include "engine/platform/ProgressStore.h"
#include "helpers/GameProgram.h"
#include "support/TempDir.h"

namespace {

// Tablet points: the bar hangs at the top while closed; the panel's strip, its arrows and the
// use button when open.
constexpr const char* kBuyAndUseTheRottenEgg =
    "wait 0.5\n"
    "host addCoins 1000 0\n"
    "tap 48 729.5\n"  // open the panel
    "wait 0.5\n"
    "tap 981 579\n"  // three pages: the egg comes to the fourth slot
    "wait 0.5\n"
    "tap 981 579\n"
    "wait 0.5\n"
    "tap 981 579\n"
    "wait 0.5\n"
    "tap 831 568\n"  // the egg
    "wait 0.3\n"
    "tap 870 295\n"  // buy
    "wait 0.3\n"
    "tap 870 295\n"  // use: the panel closes and the round starts again with the egg
    "wait 1\n"
    "down 0 200 380\n"
    "move 0 130 400\n"
    "wait 0.2\n"
    "up 0 130 400\n"
    "wait 3\n"
    "quit\n";

TEST(StoreScenario, CoinsFromTheHostBuyTheRottenEggWhichIsThenThrown) {
    TempDir dir;
    const std::string script = dir.path() + "/store.txt";
    const std::string trace = dir.path() + "/trace.jsonl";
    std::ofstream(script) << kBuyAndUseTheRottenEgg;
    const ProgramRun run =
        runGame("--headless --start play --ex girl1 --seed 7 --data-dir '" + dir.path() +
                "' --script '" + script + "' --trace '" + trace + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.status, 0) << output;

    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    auto find = [&](const std::string& a, const std::string& b, size_t from = 0) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(a) != std::string::npos && lines[i].find(b) != std::string::npos)
                return i;
        return lines.size();
    };
    // The credit, then the purchase: 300 + 1000 - 350, paid with the arrow still in hand.
    const size_t credit = find("kEventCoinsChanged", "\"coins\":1300");
    ASSERT_LT(credit, lines.size()) << output;
    const size_t paid = find("kEventCoinsChanged", "\"coins\":950", credit);
    ASSERT_LT(paid, lines.size());
    EXPECT_NE(lines[paid].find("\"weapon\":\"arrow\""), std::string::npos) << lines[paid];
    // The throw ends in a hit or a miss, with the egg.
    const size_t hit = find("kEventExHit", "\"weapon\":\"rottenEgg\"", paid);
    const size_t miss = find("kEventWeaponMiss", "\"weapon\":\"rottenEgg\"", paid);
    EXPECT_TRUE(hit < lines.size() || miss < lines.size()) << output;

    engine::ProgressStore store;
    ASSERT_TRUE(store.open(dir.path()));
    GameData::initGameData();
    GameData::addWeapon(kWeaponRottenEgg);
    EXPECT_EQ(store.getStringForKey("weapons", ""), GameData::ownedWeapons());
    EXPECT_GE(store.getIntegerForKey("coins", -1), 950);
    GameData::initGameData();
}

}  // namespace
