// The tour (--tour) played by the real binary, twice at once: both runs must write the same
// trace, whose hash is pinned; then what the game made of the throws is worked out again here
// from the trace alone, by the game's rules, and checked against the trace and the saved
// progress.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "App/AudioManager.h"
#include "App/GameTypes.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "engine/platform/ProgressStore.h"
#include "helpers/GameProgram.h"
#include "helpers/TempDir.h"

namespace {

// The three layouts the tour plays, each with the hash of its trace. Changing what the game does
// changes these hashes. When the change is meant, run the tour as the failure message says and
// pin the new value.
struct Layout {
    const char* size;
    uint64_t traceHash;
};
constexpr Layout kLayouts[] = {
    {"1024x768", 0xfed262ba3f7e29aa},
    {"1136x640", 0xd0a0a40029b9ccaa},
    {"960x640", 0xd0a0a40029b9ccaa},
};
constexpr size_t kLayoutCount = std::size(kLayouts);

struct Line {
    std::string text;
    std::string field(const std::string& name) const {
        const std::string key = "\"" + name + "\":";
        const size_t at = text.find(key);
        if (at == std::string::npos) return {};
        size_t from = at + key.size();
        if (text[from] == '"') {
            ++from;
            return text.substr(from, text.find('"', from) - from);
        }
        return text.substr(from, text.find_first_of(",}", from) - from);
    }
    long number(const std::string& name) const { return std::stol("0" + field(name)); }
    bool is(const std::string& event) const { return field("event") == event; }
};

struct TourRun {
    std::string arguments;  // of the program, as its command line ran
    FILE* pipe = nullptr;
    std::string output;
    int status = -1;
    std::vector<Line> trace;
    std::string traceText;
};

// Score and coins near, middle, far, and the bonus of every fifth hit in a row far away.
struct Pay {
    int score[3], coins[3], bonusScore, bonusCoins;
};
Pay payFor(const std::string& weapon) {
    static const std::map<std::string, Pay> table = {
        {"arrow", {{1, 2, 3}, {1, 2, 3}, 3, 2}},
        {"mudPie", {{3, 4, 5}, {2, 3, 4}, 3, 2}},
        {"coffeeCup", {{1, 1, 1}, {1, 1, 1}, 1, 1}},
        {"crossbow", {{1, 1, 1}, {1, 1, 1}, 1, 1}},
        {"fartBomb", {{1, 1, 1}, {1, 1, 1}, 1, 1}},
        {"flamethrower", {{1, 1, 1}, {1, 1, 1}, 1, 1}},
        {"maceBalloon", {{1, 1, 1}, {1, 1, 1}, 1, 1}},
        {"piranha", {{1, 1, 1}, {1, 1, 1}, 1, 1}},
        {"shark", {{1, 1, 1}, {1, 1, 1}, 1, 1}},
    };
    auto it = table.find(weapon);
    return it != table.end() ? it->second : Pay{{2, 3, 4}, {1, 2, 3}, 3, 2};
}

// The achievement counters a hit with each weapon advances, besides 0, 1 and 2.
const std::map<std::string, std::vector<int>>& weaponCounters() {
    static const std::map<std::string, std::vector<int>> table = {
        {"bomb", {10, 11, 12}},
        {"firearrow", {13, 14, 15}},
        {"lightningBolt", {16, 17, 18}},
        {"rottenEgg", {19, 20, 21}},
        {"mudPie", {22, 23, 24}},
        {"tearGas", {25, 26, 27}},
        {"changeOfHeart", {28, 29, 30}},
        {"crossbow", {31, 32, 33}},
        {"coffeeCup", {34, 35, 36}},
        {"flamethrower", {37, 38, 39}},
        {"maceBalloon", {40, 41, 42}},
        {"uglyPotion", {43, 44, 45}},
        {"itchyPowderBomb", {46, 47, 48}},
        {"piranha", {49, 50, 51}},
        {"shark", {52, 53, 54}},
    };
    return table;
}

int distanceIndex(const std::string& distance) {
    return distance == "kExPositionFar" ? 2 : distance == "kExPositionMiddle" ? 1 : 0;
}

uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Every layout's tour at once, and the first layout's twice: nothing one run leaves may change
// another.
class TourScenario : public ::testing::TestWithParam<size_t> {
protected:
    static constexpr size_t kRunCount = kLayoutCount + 1;
    static void SetUpTestSuite() {
        dir = new TempDir;
        for (size_t i = 0; i < kRunCount; ++i) {
            TourRun& run = runs[i];
            const std::string data = dir->path() + "/run" + std::to_string(i);
            std::filesystem::create_directories(data);
            run.arguments = std::string("--headless --no-draw --tour --seed 7 --size ") +
                            kLayouts[i % kLayoutCount].size + " --data-dir '" + data +
                            "' --trace '" + data + "/trace.jsonl' --screenshot-dir '" + data +
                            "/shots'";
            run.pipe = startGame(run.arguments);
        }
        for (size_t i = 0; i < kRunCount; ++i) {
            TourRun& run = runs[i];
            if (!run.pipe) continue;
            ProgramRun ran = finishGame(run.pipe);
            run.output = std::move(ran.output);
            run.status = ran.status;
            std::ifstream in(dir->path() + "/run" + std::to_string(i) + "/trace.jsonl");
            for (std::string line; std::getline(in, line);) {
                run.trace.push_back({line});
                run.traceText += line + "\n";
            }
        }
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    std::string data() const { return dir->path() + "/run" + std::to_string(GetParam()); }
    const TourRun& run() const { return runs[GetParam()]; }

    static TempDir* dir;
    static std::array<TourRun, kRunCount> runs;
};
TempDir* TourScenario::dir = nullptr;
std::array<TourRun, TourScenario::kRunCount> TourScenario::runs;

TEST_P(TourScenario, TheTraceIsPinnedAndTwoRunsAtOnceWriteTheSame) {
    ASSERT_EQ(run().status, 0) << run().output;
    ASSERT_FALSE(run().trace.empty());
    if (GetParam() == 0) {
        ASSERT_EQ(runs[kLayoutCount].status, 0) << runs[kLayoutCount].output;
        EXPECT_EQ(run().traceText, runs[kLayoutCount].traceText);
    }
    const uint64_t hash = fnv1a(run().traceText);
    char shown[32];
    std::snprintf(shown, sizeof shown, "0x%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kLayouts[GetParam()].traceHash)
        << "the tour's trace at " << kLayouts[GetParam()].size << " changed (hash " << shown
        << "). If the game is meant to behave differently now, look the new trace over ("
        << PELORIN_BINARY_DIR << "/pelorin " << run().arguments << ") and pin " << shown
        << " as its hash in kLayouts.";
}

// The route is the same on every layout: every screen it goes through and every step it takes,
// as the tablet's tour logs them.
TEST_P(TourScenario, EveryLayoutTakesTheTabletsRoute) {
    ASSERT_EQ(run().status, 0) << run().output;
    ASSERT_EQ(runs[0].status, 0) << runs[0].output;
    auto route = [](const TourRun& r) {
        std::vector<std::string> steps;
        std::istringstream lines(r.output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("tour: ", 0) == 0 && line.find("screenshot") == std::string::npos)
                steps.push_back(line.substr(0, line.find(", frame")));
        for (const Line& line : r.trace)
            if (line.field("kind") == "screen") steps.push_back(line.field("event"));
        return steps;
    };
    EXPECT_EQ(route(run()), route(runs[0]));
}

TEST_P(TourScenario, EveryWeaponHitsEveryExAndMissesAndEveryDeathEndsOnce) {
    ASSERT_EQ(run().status, 0) << run().output;
    std::map<std::string, std::set<std::string>> exesHit;
    std::map<std::string, int> misses;
    int hits = 0, endsSinceHit = 1;
    for (const Line& line : run().trace) {
        if (line.is("kEventExHit")) {
            EXPECT_EQ(endsSinceHit, 1) << "the hit before frame " << line.field("frame");
            endsSinceHit = 0;
            ++hits;
            exesHit[line.field("weapon")].insert(line.field("gender") + line.field("look"));
        } else if (line.is("kEventExDeathAnimDone")) {
            ++endsSinceHit;
        } else if (line.is("kEventOutOfBounds")) {
            ++misses[line.field("weapon")];
        }
    }
    EXPECT_EQ(endsSinceHit, 1);
    EXPECT_GT(hits, 0);
    EXPECT_EQ(exesHit.size(), 18u);
    for (const auto& [weapon, exes] : exesHit) EXPECT_EQ(exes.size(), 6u) << weapon;
    EXPECT_EQ(misses.size(), 18u);
    EXPECT_NE(run().output.find("tour: done"), std::string::npos);
}

TEST_P(TourScenario, BalloonsArePoppedByTheirWeaponsAlone) {
    ASSERT_EQ(run().status, 0) << run().output;
    // A balloon's pop is the one hit that leaves the ex with no part hit.
    const std::set<std::string> balloonWeapons{"coffeeCup", "shark", "maceBalloon", "piranha"};
    int popped = 0;
    for (const Line& line : run().trace) {
        if (!line.is("kEventExHit") || line.field("part") != "kHitNone") continue;
        EXPECT_TRUE(balloonWeapons.count(line.field("weapon"))) << line.text;
        ++popped;
    }
    EXPECT_GT(popped, 0);
    EXPECT_NE(run().output.find("tour: at the balloon"), std::string::npos);
}

// The store's prices: the office 2000 coins, the rotten egg 350.
TEST_P(TourScenario, TheStoreSellsTheOfficeAndTheEggAndItsSwitchesAndFlagsGoBothWays) {
    ASSERT_EQ(run().status, 0) << run().output;
    // The host's credit, then the two purchases in the frames after it, the arrow still in hand.
    std::vector<const Line*> changes;
    for (const Line& line : run().trace)
        if (line.is("kEventCoinsChanged")) changes.push_back(&line);
    size_t credit = 1;
    while (credit < changes.size() &&
           changes[credit]->number("coins") - changes[credit - 1]->number("coins") != 2400)
        ++credit;
    ASSERT_LT(credit + 2, changes.size()) << "no credit of 2400";
    const Line& scene = *changes[credit + 1];
    const Line& egg = *changes[credit + 2];
    EXPECT_EQ(changes[credit]->number("coins") - scene.number("coins"), 2000) << scene.text;
    EXPECT_EQ(scene.number("coins") - egg.number("coins"), 350) << egg.text;
    EXPECT_EQ(egg.field("weapon"), "arrow");
    EXPECT_EQ(egg.field("scene"), "Office");
    // Then the egg is thrown, in front of the office.
    bool thrown = false;
    for (const Line& line : run().trace) {
        if (line.number("frame") <= egg.number("frame") || line.field("weapon") != "rottenEgg")
            continue;
        thrown = line.is("kEventExHit") || line.is("kEventOutOfBounds");
        if (thrown) {
            EXPECT_EQ(line.field("scene"), "Office") << line.text;
            break;
        }
    }
    EXPECT_TRUE(thrown);

    // Sound off and on, music off and on; Spanish, then English.
    size_t at = 0;
    for (const char* step :
         {"tour: volumes 0 1", "tour: volumes 0 0", "tour: volumes 0 0", "tour: volumes 1 0",
          "tour: volumes 1 1", "tour: language sp", "tour: language en"}) {
        at = run().output.find(step, at);
        ASSERT_NE(at, std::string::npos) << step;
        ++at;
    }

    // Bought is saved: the rows a fresh game holds, with the office and the egg added.
    engine::ProgressStore store;
    ASSERT_TRUE(store.open(data()));
    GameData::initGameData();
    GameData::addWeapon(kWeaponRottenEgg);
    GameData::addScene(kSceneOffice);
    EXPECT_EQ(store.getStringForKey("weapons", ""), GameData::ownedWeapons());
    EXPECT_EQ(store.getStringForKey("scenes", ""), GameData::ownedScenes());
    GameData::initGameData();
}

TEST_P(TourScenario, EveryRoundThatEndsIsRetriedAndStartsFromNothing) {
    ASSERT_EQ(run().status, 0) << run().output;
    int roundsOver = 0, retries = 0;
    bool awaitingRetry = false, awaitingZero = false, paused = false;
    for (const Line& line : run().trace) {
        if (line.is("GamePostRound")) {
            ++roundsOver;
            awaitingRetry = true;
        } else if (line.is("kEventPauseGame")) {
            paused = true;  // the pause panel's restart may come
        } else if (line.is("kEventResetGame")) {
            EXPECT_TRUE(awaitingRetry || paused)
                << "a reset with no round over, frame " << line.field("frame");
            awaitingRetry = paused = false;
            awaitingZero = true;
            ++retries;
        } else if (line.is("kEventPointsChanged") && awaitingZero) {
            EXPECT_EQ(line.number("score"), 0) << line.text;
            EXPECT_EQ(line.number("streak"), 0) << line.text;
            awaitingZero = false;
        } else if (line.is("kEventExHit")) {
            paused = false;
            EXPECT_FALSE(awaitingRetry)
                << "a hit on the retry board, frame " << line.field("frame");
        }
    }
    EXPECT_GT(roundsOver, 0);
    // The pause panel's restart starts the round again too, with no round over before it.
    const bool restarted = run().output.find("tour: pause restart") != std::string::npos;
    EXPECT_TRUE(restarted);
    EXPECT_EQ(retries, roundsOver + (restarted ? 1 : 0));
}

TEST_P(TourScenario, TheScreensComeInTheirOrderAndEveryButtonWasThere) {
    ASSERT_EQ(run().status, 0) << run().output;
    size_t at = 0;
    for (const char* step :
         {"\"TitleScene\"", "\"TutorialScene\"", "\"AchievementScene\"",
          "\"kEventLocalizationChanged\"", "\"kEventLocalizationChanged\"", "\"MoreGames\"",
          "\"QvPrestitial\"", "\"SelectExScene\"", "\"GameScene\"", "\"TitleScene\"",
          "\"SelectExScene\"", "\"QvPrestitial\""}) {
        at = run().traceText.find(step, at);
        ASSERT_NE(at, std::string::npos) << step;
        ++at;
    }
    EXPECT_EQ(run().output.find("tour: no "), std::string::npos) << run().output;
}

// What the player hears, from the trace's sound lines.
TEST_P(TourScenario, EveryHitIsHeardWithItsWeaponsSoundAndTheExsVoice) {
    ASSERT_EQ(run().status, 0) << run().output;
    const auto& trace = run().trace;
    int hits = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (!trace[i].is("kEventExHit")) continue;
        ++hits;
        const std::string frame = trace[i].field("frame");
        int weapon = 0;
        while (weapon < kWeaponCount &&
               Utilities::convertWeaponTypeToString(weapon) != trace[i].field("weapon"))
            ++weapon;
        bool effect = false, voice = false;
        for (size_t j = i + 1; j < trace.size() && trace[j].field("frame") == frame; ++j) {
            if (trace[j].field("kind") != "sound") continue;
            effect |= trace[j].field("sound") == "effect" &&
                      trace[j].field("event") == AudioManager::weaponHitEffect(weapon);
            voice |= trace[j].field("sound") == "voice" &&
                     trace[j].field("event").find(AudioManager::weaponVoicePhrase(weapon)) !=
                         std::string::npos;
        }
        EXPECT_TRUE(effect) << trace[i].text;
        EXPECT_TRUE(voice) << trace[i].text;
    }
    EXPECT_GT(hits, 0);
}

// The track last started is the screen's own when it comes up and at every hit, by the scene
// played in.
TEST_P(TourScenario, EveryScreenAndSceneIsHeardWithItsMusic) {
    ASSERT_EQ(run().status, 0) << run().output;
    const std::map<std::string, std::string> screenMusic = {
        {"TitleScene", "Main_Menu_bgm.mp3"}, {"SelectExScene", "Choose_Your_Ex_screen.mp3"}};
    const std::map<std::string, std::string> sceneMusic = {{"CoffeeShop", "Coffee_Shop.mp3"},
                                                           {"Office", "Office.mp3"},
                                                           {"Apartment", "Office.mp3"},
                                                           {"Park", "Office.mp3"},
                                                           {"Inferno", "Inferno.mp3"}};
    std::string playing;
    std::set<std::string> scenesHeard;
    // A screen starts its track as it comes up, in the frame it comes up in.
    const Line* screenShown = nullptr;
    for (const Line& line : run().trace) {
        if (screenShown && line.field("frame") != screenShown->field("frame")) {
            auto music = screenMusic.find(screenShown->field("event"));
            if (music != screenMusic.end()) {
                EXPECT_EQ(playing, music->second) << screenShown->text;
            }
            screenShown = nullptr;
        }
        if (line.field("sound") == "music") playing = line.field("event");
        if (line.field("kind") == "screen") screenShown = &line;
        if (line.is("kEventExHit")) {
            EXPECT_EQ(playing, sceneMusic.at(line.field("scene"))) << line.text;
            scenesHeard.insert(line.field("scene"));
        }
    }
    EXPECT_EQ(scenesHeard, (std::set<std::string>{"CoffeeShop", "Office"}));
}

// Between two of the tour's looks at the volumes that both find sound (or music) off, whatever
// starts is silent; and something does start there, the office's music among it.
TEST_P(TourScenario, NothingIsHeardWhileSoundOrMusicIsSwitchedOff) {
    ASSERT_EQ(run().status, 0) << run().output;
    struct Look {
        long frame;
        bool effectsOff, musicOff;
    };
    std::vector<Look> looks;
    const std::regex volumes("tour: volumes (\\S+) (\\S+), frame (\\d+)");
    for (std::sregex_iterator it(run().output.begin(), run().output.end(), volumes), end; it != end;
         ++it)
        looks.push_back({std::stol((*it)[3]), (*it)[1] == "0", (*it)[2] == "0"});
    ASSERT_EQ(looks.size(), 5u);
    int silentEffects = 0, silentMusic = 0;
    for (const Line& line : run().trace) {
        if (line.field("kind") != "sound") continue;
        const bool music = line.field("sound") == "music";
        for (size_t i = 0; i + 1 < looks.size(); ++i) {
            const long frame = line.number("frame");
            const bool off = music ? looks[i].musicOff && looks[i + 1].musicOff
                                   : looks[i].effectsOff && looks[i + 1].effectsOff;
            if (!off || frame <= looks[i].frame || frame > looks[i + 1].frame) continue;
            EXPECT_EQ(line.field("volume"), "0") << line.text;
            ++(music ? silentMusic : silentEffects);
        }
    }
    EXPECT_GT(silentEffects, 0);
    EXPECT_GT(silentMusic, 0);
}

TEST_P(TourScenario, ScoreCoinsStreakAndHighScoresFollowTheRules) {
    ASSERT_EQ(run().status, 0) << run().output;
    long score = 0, coins = -1, streak = 0;
    std::map<std::string, long> highScores;
    // After the table's pay comes a message's: a praise message adds its bonus (10 for a head
    // shot, 5 for a heart shot, to both, only nearer than far), any other message nothing.
    int pointsSinceHit = 2;
    std::string hitPart, hitDistance, weapon;
    std::string hitFrame;
    for (const Line& line : run().trace) {
        // The host's credits and the store's purchases are not throws: the count goes on from
        // what they leave, on a coins change in a frame with no hit.
        if (coins < 0 || (line.is("kEventCoinsChanged") && line.field("frame") != hitFrame))
            coins = line.number("coins");
        if (line.is("kEventExHit")) {
            const Pay pay = payFor(line.field("weapon"));
            const int d = distanceIndex(line.field("distance"));
            ++streak;
            const bool bonus = d == 2 && streak % 5 == 0;
            score += pay.score[d] + (bonus ? pay.bonusScore : 0);
            coins += pay.coins[d] + (bonus ? pay.bonusCoins : 0);
            weapon = line.field("weapon");
            long& high = highScores[weapon];
            high = std::max(high, score);
            pointsSinceHit = 0;
            hitFrame = line.field("frame");
            hitPart = line.field("part");
            hitDistance = line.field("distance");
        } else if (line.is("kEventPointsChanged") && pointsSinceHit < 2) {
            if (pointsSinceHit++ == 1) {
                const long bonus = line.number("score") - score;
                const long praise = hitDistance == "kExPositionFar" ? 0
                                    : hitPart == "kHitHead"         ? 10
                                    : hitPart == "kHitHeart"        ? 5
                                                                    : 0;
                EXPECT_TRUE(bonus == 0 || bonus == praise) << line.text;
                score += bonus;
                coins += bonus;
                long& high = highScores[weapon];
                high = std::max(high, score);
            }
            EXPECT_EQ(line.number("score"), score) << line.text;
            EXPECT_EQ(line.number("coins"), coins) << line.text;
            EXPECT_EQ(line.number("streak"), streak) << line.text;
        } else if (line.is("ExTeleport") || line.is("GamePostRound")) {
            streak = 0;  // the ex ran farther; the retry overlay clears it too
        } else if (line.is("kEventResetGame")) {
            // The retry: the round starts from nothing, and no praise bonus is still to come.
            streak = score = 0;
            pointsSinceHit = 2;
        }
    }
    engine::ProgressStore store;
    ASSERT_TRUE(store.open(data()));
    EXPECT_EQ(store.getIntegerForKey("coins", -1), coins);
    for (const auto& [word, high] : highScores)
        EXPECT_EQ(store.getIntegerForKey(word.c_str(), -1), high) << word;
}

TEST_P(TourScenario, AchievementCountersCountTheirEvents) {
    ASSERT_EQ(run().status, 0) << run().output;
    std::map<int, long> counted;
    for (const Line& line : run().trace) {
        if (line.is("kEventExHit")) {
            for (int c : {0, 1, 2}) ++counted[c];
            auto it = weaponCounters().find(line.field("weapon"));
            if (it != weaponCounters().end())
                for (int c : it->second) ++counted[c];
        } else if (line.is("kEventOutOfBounds")) {
            for (int c : {3, 4, 5, 6}) ++counted[c];
        } else if (line.is("PlayerAttack") && line.field("weapon") == "arrow") {
            // An arrow let go (the game's attacking state also comes back after a popup).
            for (int c : {7, 8, 9}) ++counted[c];
        }
    }
    // Each counter stops at its amount; both come from the catalogue by the counter's number.
    std::ifstream catalogue(std::string(PELORIN_BINARY_DIR) + "/Resources/achievement.xml");
    const std::string xml{std::istreambuf_iterator<char>(catalogue), {}};
    const std::regex entry(
        "<(ach(\\d\\d)_\\w+)>\\s*<name>[^<]*</name>\\s*<description>[^<]*"
        "</description>\\s*<amount>(\\d+)</amount>");
    engine::ProgressStore store;
    ASSERT_TRUE(store.open(data()));
    int checked = 0;
    for (std::sregex_iterator it(xml.begin(), xml.end(), entry), end; it != end; ++it) {
        const int number = std::stoi((*it)[2]);
        if (!counted.count(number)) continue;
        const long amount = std::stol((*it)[3]);
        EXPECT_EQ(store.getIntegerForKey((*it)[1].str().c_str(), -1),
                  std::min(counted[number], amount))
            << (*it)[1];
        ++checked;
    }
    EXPECT_EQ(checked, int(counted.size()));
}

TEST_P(TourScenario, NothingIsMissingAndTheStoreReloadsTheSame) {
    ASSERT_EQ(run().status, 0) << run().output;
    std::istringstream lines(run().output);
    for (std::string line; std::getline(lines, line);) {
        const bool bad = line.rfind("[error]", 0) == 0 || line.rfind("[warning]", 0) == 0;
        // No sound card on a build machine, and no house-ad screen yet, are not faults.
        const bool known = line.find("no audio device") != std::string::npos ||
                           line.find("no house-ad screen") != std::string::npos;
        EXPECT_FALSE(bad && !known) << line;
    }
    // Every saved row, as the file holds it.
    auto rows = [](const std::string& folder) {
        std::vector<std::string> values;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((folder + "/progress.db").c_str(), &db, SQLITE_OPEN_READONLY,
                            nullptr) == SQLITE_OK) {
            sqlite3_exec(
                db, "SELECT * FROM progress ORDER BY 1",
                [](void* out, int n, char** cells, char**) {
                    std::string row;
                    for (int i = 0; i < n; ++i) row += std::string(cells[i] ? cells[i] : "") + "|";
                    static_cast<std::vector<std::string>*>(out)->push_back(row);
                    return 0;
                },
                &values, nullptr);
        }
        sqlite3_close(db);
        return values;
    };
    const auto before = rows(data());
    ASSERT_FALSE(before.empty());
    // The game launched again on the saved progress, as a player coming back.
    const std::string again = std::string("'") + PELORIN_BINARY_DIR +
                              "/pelorin' --headless --no-draw --frames 3 --data-dir '" + data() +
                              "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(again.c_str()), 0);
    EXPECT_EQ(rows(data()), before);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TourScenario, ::testing::Range<size_t>(0, kLayoutCount),
                         [](const ::testing::TestParamInfo<size_t>& layout) {
                             return std::string("at") + kLayouts[layout.param].size;
                         });

}  // namespace
