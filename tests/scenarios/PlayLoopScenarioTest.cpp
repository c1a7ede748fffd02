// Runs the real game binary headless from the title to the retry board: once by script, as a
// player's taps and keys, and twice by the built-in autoplay with one seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "engine/platform/ProgressStore.h"
#include "helpers/GameProgram.h"
#include "helpers/TempDir.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

FILE* startHeadless(const std::string& arguments) {
    return startGame("--headless " + arguments);
}

int finish(FILE* pipe, std::string* output = nullptr) {
    ProgramRun run = finishGame(pipe);
    if (output) *output = std::move(run.output);
    return run.status;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Where `what` is next named in the trace, from `from` on; npos when it is not.
size_t after(const std::string& trace, const std::string& what, size_t from = 0) {
    return trace.find(what, from);
}

TEST(PlayLoopScenario, TitleToPlayToAMissToTheRetryBoardAndBack) {
    TempDir dir;
    std::ofstream(dir.file("play.txt")) << "wait 4\n"
                                           "tap 240 245           # Play\n"
                                           "wait 0.5\n"
                                           "key return            # the hate-your-ex box\n"
                                           "tap 327.68 268.8      # sel_girl1\n"
                                           "wait 4\n"
                                           "drag 209 390 190 0 0.3  # hardly any pull: short\n"
                                           "wait 5.5\n"
                                           "screenshot retry\n"
                                           "tap 512 144           # retry\n"
                                           "wait 1\n";
    std::string output;
    const int status = finish(startHeadless("--script '" + dir.file("play.txt") + "' --data-dir '" +
                                            dir.file("data") + "' --screenshot-dir '" + dir.path() +
                                            "' --trace '" + dir.file("trace.jsonl") + "'"),
                              &output);
    ASSERT_EQ(status, 0) << output;
    const std::string trace = readAll(dir.file("trace.jsonl"));
    size_t at = 0;
    for (const char* step :
         {"\"TitleScene\"", "\"SelectExScene\"", "\"GameScene\"", "\"PlayerAttack\"",
          "\"kEventOutOfBounds\"", "\"GamePostRound\"", "\"kEventResetGame\"", "\"GameResume\""}) {
        at = after(trace, step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << trace;
    }
    // The girl chosen makes the thrower a boy with her look.
    EXPECT_NE(trace.find("\"gender\":\"kGenderMale\",\"look\":\"kCharacter1\""), std::string::npos);
    std::ifstream picture(dir.file("retry.png"));
    EXPECT_TRUE(picture.good());
}

TEST(PlayLoopScenario, AutoplayPlaysRunsThatASeedReplays) {
    TempDir dir;
    auto arguments = [&dir](const char* name) {
        return std::string("--size 480x320 --autoplay --seed 1 --frames 8000 --data-dir '") +
               dir.file(name) + "' --trace '" + dir.file(std::string(name) + ".jsonl") + "'";
    };
    // Both at once: they share nothing but the binary.
    FILE* first = startHeadless(arguments("first"));
    FILE* second = startHeadless(arguments("second"));
    ASSERT_TRUE(first && second);
    std::string output;
    ASSERT_EQ(finish(first, &output), 0) << output;
    ASSERT_EQ(finish(second), 0);

    const std::string trace = readAll(dir.file("first.jsonl"));
    EXPECT_EQ(trace, readAll(dir.file("second.jsonl")));
    EXPECT_GE(count(trace, "\"event\":\"kEventExHit\""), 3u);
    EXPECT_GE(count(trace, "\"distance\":\"kExPositionNear\",\"part\""), 1u);
    EXPECT_NE(trace.find("\"kEventExTeleportDone\""), std::string::npos);
    size_t middleHits = 0;
    for (size_t at = trace.find("kEventExHit"); at != std::string::npos;
         at = trace.find("kEventExHit", at + 1)) {
        const size_t end = trace.find('\n', at);
        if (trace.substr(at, end - at).find("kExPositionMiddle") != std::string::npos) ++middleHits;
    }
    EXPECT_GE(middleHits, 1u);
    EXPECT_GE(count(trace, "\"kEventOutOfBounds\""), 1u);
    EXPECT_GE(count(trace, "\"kEventResetGame\""), 1u);
    // The title stays up a moment before Play is pressed, as a person would look at it.
    auto frameOf = [&trace](const std::string& screen) {
        const size_t at = trace.find("\"event\":\"" + screen + "\"");
        const size_t line = trace.rfind('\n', at) + 1;
        return at == std::string::npos ? -1 : std::atoi(trace.c_str() + line + 9);
    };
    EXPECT_GE(frameOf("SelectExScene") - frameOf("TitleScene"), 150) << trace.substr(0, 400);

    // What the hits earned and the store took is in the store when the run is over.
    const size_t lastCoins = trace.rfind("\"coins\":");
    ASSERT_NE(lastCoins, std::string::npos);
    engine::ProgressStore store;
    ASSERT_TRUE(store.open(dir.file("first")));
    EXPECT_EQ(store.getIntegerForKey("coins", -1), std::atoi(trace.c_str() + lastCoins + 8));
    EXPECT_GT(store.getIntegerForKey("ach00_hit1", 0), 0);
}

}  // namespace

// A long autoplay changes weapon every run, so it meets every weapon's hit, miss, pictures and
// sounds; none of them may be missing.
TEST(PlayLoopScenario, AutoplayThroughEveryWeaponFindsAllItsArt) {
    TempDir dir;
    FILE* game = startHeadless("--no-draw --autoplay --seed 3 --frames 200000 --data-dir '" +
                               dir.file("data") + "' --trace '" + dir.file("trace.jsonl") + "'");
    ASSERT_TRUE(game);
    std::string output;
    ASSERT_EQ(finish(game, &output), 0) << output;

    const std::string trace = readAll(dir.file("trace.jsonl"));
    for (const char* weapon :
         {"angryCat", "arrow", "bomb", "changeOfHeart", "coffeeCup", "crossbow", "fartBomb",
          "firearrow", "flamethrower", "itchyPowderBomb", "lightningBolt", "maceBalloon", "mudPie",
          "piranha", "rottenEgg", "shark", "tearGas", "uglyPotion"}) {
        const std::string thrown =
            std::string("\"event\":\"kEventExHit\",\"snapshot\":{\"weapon\":\"") + weapon + "\"";
        EXPECT_NE(trace.find(thrown), std::string::npos) << weapon << " never hit";
    }
    // Every few runs it goes back to the title through the pause panel and picks an ex again.
    EXPECT_GE(count(trace, "\"event\":\"TitleScene\""), 3u);
    EXPECT_GE(count(trace, "\"event\":\"kEventPauseGame\""), 2u);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const bool complaint = line.rfind("[warn]", 0) == 0 || line.rfind("[error]", 0) == 0;
        EXPECT_FALSE(complaint) << line;
    }
}

// The autoplay plays through touches alone: it throws the weapon it was started with first, and
// every other weapon it throws it took in the store, so each one is owned, bought there.
TEST(PlayLoopScenario, AutoplayStartsWithTheGivenWeaponAndTakesTheNextFromTheStore) {
    TempDir dir;
    FILE* game = startHeadless(
        "--no-draw --start play --weapon bomb --autoplay --seed 1 "
        "--frames 30000 --data-dir '" +
        dir.file("data") + "' --trace '" + dir.file("trace.jsonl") + "'");
    ASSERT_TRUE(game);
    std::string output;
    ASSERT_EQ(finish(game, &output), 0) << output;

    std::vector<std::string> thrown;
    std::ifstream trace(dir.file("trace.jsonl"));
    const std::regex landed(
        "\"event\":\"(kEventExHit|kEventOutOfBounds)\",\"snapshot\":"
        "\\{\"weapon\":\"(\\w+)\"");
    for (std::string line; std::getline(trace, line);) {
        std::smatch m;
        if (std::regex_search(line, m, landed) && (thrown.empty() || thrown.back() != m[2]))
            thrown.push_back(m[2]);
    }
    ASSERT_GE(thrown.size(), 3u) << output;
    EXPECT_EQ(thrown[0], "bomb");
    EXPECT_EQ(thrown[1], "changeOfHeart");

    engine::ProgressStore store;
    ASSERT_TRUE(store.open(dir.file("data")));
    GameData::initGameData();
    GameData::ownedWeapons() = store.getStringForKey("weapons", "");
    for (size_t i = 1; i < thrown.size(); ++i) {
        const std::string& word = thrown[i];
        int weapon = 0;
        while (weapon < kWeaponCount && Utilities::convertWeaponTypeToString(weapon) != word)
            ++weapon;
        EXPECT_TRUE(GameData::hasWeapon(weapon)) << word;
    }
    GameData::initGameData();
}
