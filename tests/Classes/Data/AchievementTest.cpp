/*
 * Follows an achievement from a counted hit to the message on screen. UpdateAchievements raises a
 * counter by catalogue position; reaching the amount stores the count and queues a message, and
 * checkAchievements later hands queued messages to the overlay of the running scene. Catalogue,
 * counters and queue are static, so the fixture clears and rebuilds them for every test. The
 * catalogue has to be loaded before the counters are prepared, since their number follows from it.
 */
#include <gtest/gtest.h>

#include "App/GameTypes.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/LocalizationManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "helpers/ProgressFixture.h"

namespace {

// Three entries: the first completes at 10, the second at 20 (and 1 here), the third has no
// amount and can never advance.
const char* kCatalogue = R"(<achievements>
    <a_first>
        <name>first_name</name>
        <description>first_desc</description>
        <amount>10</amount>
    </a_first>
    <b_second>
        <name>second_name</name>
        <description>second_desc</description>
        <amount>1</amount>
    </b_second>
    <c_third>
        <name>third_name</name>
    </c_third>
</achievements>
)";

class AchievementTest : public ProgressFixture {
protected:
    // The base fixture goes first. initGameData comes last so that the counters get one slot for
    // each of the three catalogue entries.
    void SetUp() override {
        ProgressFixture::SetUp();
        AchievementManager::clear();
        AchievementManager::loadAchievements(kCatalogue);
        GameData::initGameData();
    }
    void TearDown() override {
        AchievementManager::clear();
        ProgressFixture::TearDown();
    }
};

// Nine hits out of ten give 90 percent and no message. The tenth gives 100 percent, one message
// and a stored count; the eleventh leaves the counter at 10.
TEST_F(AchievementTest, TheTargetHitQueuesOneMessageAndLaterHitsChangeNothing) {
    for (int i = 0; i < 9; ++i) AchievementManager::UpdateAchievements(0, 1);
    EXPECT_TRUE(AchievementManager::popupMessages().empty());
    EXPECT_EQ(GameData::achievementsPercentage()[0], 90.0f);

    AchievementManager::UpdateAchievements(0, 1);
    ASSERT_EQ(AchievementManager::popupMessages().size(), 1u);
    // The message has a heading, then the name between doubled single quotes, then the description
    // on a line of its own. The made-up text keys come through unchanged.
    EXPECT_EQ(AchievementManager::popupMessages()[0],
              "Achievement Unlocked!\n''first_name''\nfirst_desc");
    EXPECT_EQ(GameData::achievementsPercentage()[0], 100.0f);
    EXPECT_EQ(store().getIntegerForKey("a_first"), 10);

    AchievementManager::UpdateAchievements(0, 1);
    EXPECT_EQ(GameData::achievements()[0], 10);
    EXPECT_EQ(AchievementManager::popupMessages().size(), 1u);
}

// Position 2 is the entry without an amount, 3 is just past the end and -1 just before the start.
// The counter list must not grow to fit an unknown position.
TEST_F(AchievementTest, MissingAmountAndValuesBeyondTheCatalogueDoNothing) {
    AchievementManager::UpdateAchievements(2, 1);
    AchievementManager::UpdateAchievements(3, 1);
    AchievementManager::UpdateAchievements(-1, 1);
    EXPECT_EQ(GameData::achievements()[2], 0);
    EXPECT_EQ(GameData::achievements().size(), 3u);
    EXPECT_TRUE(AchievementManager::popupMessages().empty());
}

// The percentage is rounded down: 2 of 3 is 66.67 and loads as 66. A zero or empty amount gives 0
// percent instead of a division by zero, yet the stored count, 5 in the last case, is still
// loaded.
TEST_F(AchievementTest, CountersLoadWithFlooredPercentages) {
    struct Case {
        int stored;
        const char* amount;
        float percent;
    };
    const Case cases[] = {{7, "20", 35}, {1, "3", 33}, {2, "3", 66}, {0, "0", 0}, {5, "", 0}};
    for (const Case& c : cases) {
        AchievementManager::clear();
        AchievementManager::loadAchievements(
            std::string("<achievements><k>\n<name>n</name><amount>") + c.amount +
            "</amount></k></achievements>");
        store().setIntegerForKey("k", c.stored);
        GameData::loadAchievement();
        // Stops the test before the lists are indexed if the entry was not read.
        ASSERT_EQ(GameData::achievements().size(), 1u);
        EXPECT_EQ(GameData::achievements()[0], c.stored);
        EXPECT_EQ(GameData::achievementsPercentage()[0], c.percent) << c.stored << "/" << c.amount;
    }
}

TEST_F(AchievementTest, FirstRunPreparesAZeroCounterForEveryEntry) {
    GameData::prepareAchievements();
    restart();
    // The fallback of -1 tells a stored zero from a key that was never written. The entry without
    // an amount gets its counter too.
    for (const char* key : {"a_first", "b_second", "c_third"})
        EXPECT_EQ(store().getIntegerForKey(key, -1), 0) << key;
}

// The shipped catalogue names its texts by key: the unlock message must read them in the
// player's language, never as the raw keys.
TEST_F(AchievementTest, TheShippedCatalogueUnlocksWithLocalisedTexts) {
    struct Case {
        int language;
        const char* message;
    };
    const Case cases[] = {
        {kLanguageEnglish, "Achievement Unlocked!\n''Target Practice I''\nHit your ex 10 times"},
        {kLanguageSpanish,
         "Achievement Unlocked!\n''Pr\u00e1ctica de Tiro I''\nDale a tu ex 10 veces"},
    };
    // The fixture's small catalogue has to go, so that position 0 means the first shipped entry.
    AchievementManager::clear();
    AchievementManager::initAchievements();
    LocalizationManager::initLocalization();
    for (const Case& c : cases) {
        LocalizationManager::setLocalization(c.language);
        // Puts the counters back to zero; otherwise the second language would start from a
        // finished achievement and queue nothing.
        GameData::initGameData();
        for (int i = 0; i < 10; ++i) AchievementManager::UpdateAchievements(0, 1);
        ASSERT_EQ(AchievementManager::popupMessages().size(), 1u);
        EXPECT_EQ(AchievementManager::popupMessages()[0], c.message);
        // popupMessages gives access to the queue itself, so this empties it for the next
        // language's count of one.
        AchievementManager::popupMessages().clear();
    }
    // The language is static and outlives this test, so English is put back for whatever runs
    // next.
    LocalizationManager::setLocalization(kLanguageEnglish);
}

// Being a layer lets it hang in a scene, and being a presenter lets it receive messages. It keeps
// them in order of arrival.
class RecordingOverlay : public engine::Layer, public AchievementPopUpPresenter {
public:
    void showAchievementPopUp(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

// The second entry needs a single hit and is queued first; the first entry follows after ten.
// Messages are taken from the back, so "first_name" is shown before "second_name".
TEST_F(AchievementTest, QueuedMessagesReachTheOverlayNewestFirst) {
    AchievementManager::UpdateAchievements(1, 1);
    for (int i = 0; i < 10; ++i) AchievementManager::UpdateAchievements(0, 1);
    ASSERT_EQ(AchievementManager::popupMessages().size(), 2u);

    // Without a running overlay nothing is taken off the queue.
    AchievementManager::checkAchievements();
    EXPECT_EQ(AchievementManager::popupMessages().size(), 2u);

    auto* director = engine::Director::getInstance();
    director->reset();
    auto scene = engine::Scene::create();
    auto overlay = engine::makeRef<RecordingOverlay>();
    // The tag is what lets the manager find the overlay among the scene's children.
    scene->addChild(overlay.get(), 2, AchievementManager::kOverlayTag);
    director->runWithScene(scene.get());
    director->step(0);
    AchievementManager::checkAchievements();
    AchievementManager::checkAchievements();
    // A third call for two messages: by now the queue is empty, and the overlay must still have
    // received just two.
    AchievementManager::checkAchievements();
    ASSERT_EQ(overlay->shown.size(), 2u);
    EXPECT_NE(overlay->shown[0].find("first_name"), std::string::npos);
    EXPECT_NE(overlay->shown[1].find("second_name"), std::string::npos);
    director->reset();
}

}  // namespace
