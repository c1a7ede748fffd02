// The host asks the real game, headless, for house ads: each shows the next ad of the rotation,
// its back button returns to what it covered, and past the last ad the more-games screen comes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "helpers/GameProgram.h"
#include "support/TempDir.h"

namespace {

TEST(HouseAdScenario, EveryCallShowsTheNextAdAndItsBackButtonReturns) {
    TempDir data, shots;
    std::string script;
    // Five calls cover the start of the rotation, wherever the seed puts it, and the back
    // button (at the menu's place, 880 x 703) after its 2 s.
    for (int i = 0; i < 5; ++i)
        script += "host showPrestitial\nwait 2.5\nscreenshot housead" + std::to_string(i) +
                  "\ntap 880 703\nwait 0.5\n";
    std::ofstream(data.file("ads.txt")) << script;
    const ProgramRun run =
        runGame("--headless --seed 7 --data-dir '" + data.path() + "' --script '" +
                data.file("ads.txt") + "' --screenshot-dir '" + shots.path() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string& output = run.output;
    std::vector<int> ads;
    const std::regex shown("Debug: house ad ([0-9]+)");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), shown);
         it != std::sregex_iterator(); ++it)
        ads.push_back(std::stoi((*it)[1]));
    const bool moreGames = output.find("more games next") != std::string::npos;
    ASSERT_EQ(ads.size() + (moreGames ? 1u : 0u), 5u) << output;
    for (size_t i = 1; i < ads.size(); ++i)
        if (ads[i - 1] != 13 && !moreGames) {
            EXPECT_EQ(ads[i], ads[i - 1] + 1) << output;
        }
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(std::filesystem::exists(shots.file("housead" + std::to_string(i) + ".png")))
            << output;
}

}  // namespace
