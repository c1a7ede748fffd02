// Walks the real game binary, headless, through every screen by script as a player's taps:
// from the title into the tutorial, the achievements (both tabs), the language window (Spanish,
// then English) and the more-games pages, back each time; then Play, an ex, the play screen and
// the host's house ad over it, and back to the play screen. Every stop is photographed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "helpers/GameProgram.h"
#include "support/TempDir.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tablet points, y up; the buttons are where the screens put them.
constexpr const char* kWalk =
    "wait 4\n"
    "screenshot title\n"
    "tap 430 225            # tutorial\n"
    "wait 0.5\n"
    "screenshot tutorial1\n"
    "wait 5\n"
    "screenshot tutorial2\n"
    "tap 880 729            # its back button\n"
    "wait 0.5\n"
    "tap 597 225            # achievements\n"
    "wait 0.5\n"
    "screenshot achievements\n"
    "tap 618 531            # the best-scores tab\n"
    "wait 0.3\n"
    "screenshot bestscores\n"
    "tap 420 531            # the achievements tab again\n"
    "wait 0.3\n"
    "tap 880 703            # back\n"
    "wait 0.5\n"
    "tap 512 750            # the language window\n"
    "wait 0.5\n"
    "screenshot language\n"
    "tap 673 365            # Spanish\n"
    "wait 0.5\n"
    "screenshot language-sp\n"
    "tap 818 564            # close\n"
    "wait 0.5\n"
    "screenshot title-sp\n"
    "tap 512 750\n"
    "wait 0.5\n"
    "tap 523 365            # English\n"
    "wait 0.5\n"
    "tap 818 564\n"
    "wait 0.5\n"
    "screenshot title-en\n"
    "tap 765 232            # more games\n"
    "wait 0.5\n"
    "screenshot moregames1\n"
    "tap 70 130             # the down arrow\n"
    "wait 1\n"
    "screenshot moregames2\n"
    "tap 70 130\n"
    "wait 1\n"
    "screenshot moregames3\n"
    "tap 70 705             # the up arrow\n"
    "wait 1\n"
    "tap 880 703            # back\n"
    "wait 0.5\n"
    "tap 240 245            # Play\n"
    "wait 0.5\n"
    "key return             # the hate-your-ex box\n"
    "screenshot selectex\n"
    "tap 327.68 268.8       # sel_girl1\n"
    "wait 4\n"
    "screenshot play\n"
    "host showPrestitial\n"
    "wait 2.5\n"
    "screenshot housead\n"
    "tap 880 703            # its back button, there after 2 s\n"
    "wait 0.5\n"
    "screenshot play-again\n";

TEST(ScreenWalkScenario, EveryScreenFromTheTitleAndBackWithTheHouseAdOverPlay) {
    TempDir dir;
    std::ofstream(dir.file("walk.txt")) << kWalk;
    const ProgramRun run = runGame("--headless --seed 3 --script '" + dir.file("walk.txt") +
                                   "' --data-dir '" + dir.file("data") + "' --screenshot-dir '" +
                                   dir.path() + "' --trace '" + dir.file("trace.jsonl") + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.status, 0) << output;

    // The screens in the order they ran, with the two language changes on the title.
    const std::string trace = readAll(dir.file("trace.jsonl"));
    size_t at = 0;
    for (const char* step :
         {"\"TitleScene\"", "\"TutorialScene\"", "\"TitleScene\"", "\"AchievementScene\"",
          "\"TitleScene\"", "\"kEventLocalizationChanged\"", "\"kEventLocalizationChanged\"",
          "\"MoreGames\"", "\"TitleScene\"", "\"SelectExScene\"", "\"GameScene\"",
          "\"QvPrestitial\"", "\"GameScene\""}) {
        at = trace.find(step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << trace;
        ++at;
    }
    EXPECT_NE(output.find("Debug: house ad "), std::string::npos) << output;

    // Every stop was photographed, and what changed on a screen shows.
    for (const char* shot :
         {"title", "tutorial1", "tutorial2", "achievements", "bestscores", "language",
          "language-sp", "title-sp", "title-en", "moregames1", "moregames2", "moregames3",
          "selectex", "play", "housead", "play-again"})
        EXPECT_FALSE(readAll(dir.file(std::string(shot) + ".png")).empty()) << shot;
    struct Change {
        const char *before, *after;
    };
    for (const Change& c : {Change{"tutorial1", "tutorial2"}, Change{"achievements", "bestscores"},
                            Change{"language", "language-sp"}, Change{"title-sp", "title-en"},
                            Change{"moregames1", "moregames2"}, Change{"moregames2", "moregames3"},
                            Change{"play", "housead"}})
        EXPECT_NE(readAll(dir.file(std::string(c.before) + ".png")),
                  readAll(dir.file(std::string(c.after) + ".png")))
            << c.before << " and " << c.after << " look the same";
}

}  // namespace
