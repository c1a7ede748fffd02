/*
 * Tests the small helpers around the application: device constants, sound choice, the ex's
 * positions, calls to the host and product links. They work through globals and singletons, so the
 * tests set the values they depend on and several put them back afterwards. Scripted random
 * numbers make the random picks repeatable, and the headless audio engine's record of requests
 * stands in for listening.
 */
#include <gtest/gtest.h>

#include <set>

#include "App/AudioManager.h"
#include "App/Constants.h"
#include "App/HostClasses.h"
#include "App/JavaCalls.h"
#include "App/Utilities.h"
#include "Data/GameData.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HostBridge.h"
#include "helpers/ScriptedRandom.h"

namespace {

TEST(Constants, DesignWidthPicksTheDeviceClass) {
    struct Case {
        float width, height;
        bool isLong, isPad;
        float scale;
    };
    const Case cases[] = {{1024, 768, false, true, 1.0f},
                          {568, 320, true, false, 0.4688f},
                          {480, 320, false, false, 0.4688f}};
    auto* director = engine::Director::getInstance();
    for (const Case& c : cases) {
        director->setDesignResolutionSize(c.width, c.height, engine::ResolutionPolicy::ExactFit);
        // A new script for each case gives initConstants() the same number every time, so the ad
        // number can be expected to be 2.
        ScriptedRandom random({0xFFFFFFFE});
        Constants::initConstants();
        EXPECT_EQ(ISLONG, c.isLong) << c.width;
        EXPECT_EQ(ISIPAD, c.isPad) << c.width;
        EXPECT_FLOAT_EQ(g_contentScaleFactor, c.scale) << c.width;
        EXPECT_EQ(g_adNumber, 2);
    }
    // The director is shared, so the last case's design size must not carry over into other tests.
    director->reset();
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio().setHeadless(true);
        audio().clearRecord();
    }
    void TearDown() override { audio().clearRecord(); }
    static engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }
    std::vector<std::string> played() const {
        std::vector<std::string> files;
        for (const auto& request : audio().record()) files.push_back(request.file);
        return files;
    }
};

// Each call asks for two files, the weapon's effect and then a voice. The voice is of the other
// gender than the one passed in: with kCharacter2, kGenderMale plays a "female2" file and
// kGenderFemale a "male2" one. kWeaponCount, which is no weapon, gets the same sounds as the
// crossbow.
TEST_F(AudioManagerTest, AHitPlaysTheWeaponEffectAndTheExsVoice) {
    GameData::player() = kCharacter2;
    AudioManager::playWeaponSoundEffect(kWeaponMudPie, kGenderMale);
    AudioManager::playWeaponSoundEffect(kWeaponCrossbow, kGenderFemale);
    AudioManager::playWeaponSoundEffect(kWeaponCount, kGenderFemale);
    EXPECT_EQ(played(),
              (std::vector<std::string>{"Mud_pie_hit.mp3", "female2_mud_pie.mp3",
                                        "Hit_by_arrow.mp3", "male2_arrow_hit_torso.mp3",
                                        "Hit_by_arrow.mp3", "male2_arrow_hit_torso.mp3"}));
    GameData::player() = kCharacterNone;
}

// kGenderNone adds nothing to the record, so three calls leave two files.
TEST_F(AudioManagerTest, HateLineOnlyForAChosenGender) {
    AudioManager::playHateSoundEffect(kGenderNone);
    AudioManager::playHateSoundEffect(kGenderMale);
    AudioManager::playHateSoundEffect(kGenderFemale);
    EXPECT_EQ(played(), (std::vector<std::string>{"you_bleep.mp3", "i_hate_you.mp3"}));
}

TEST(ExPosition, FarSlotsNeverRepeatAndNearIsTheDefault) {
    ISIPAD = true;
    g_contentScaleFactor = 1;
    EXPECT_EQ(Utilities::generateExPosition(kExPositionNear),
              engine::Vec2(0.85f * 1024, 0.17f * 768));
    // An unknown position number gives the near position.
    EXPECT_EQ(Utilities::generateExPosition(42), engine::Vec2(0.85f * 1024, 0.17f * 768));
    EXPECT_EQ(Utilities::generateExPosition(kExPositionMiddle),
              engine::Vec2(1.25f * 1024, 0.17f * 768));
    // The script has 1 and then 0 twice running, where a plain pick would give the same slot
    // twice. Only neighbours must differ: five calls share three slots, so a slot does come back
    // later.
    ScriptedRandom random({0, 1, 1, 2, 0, 0, 2});
    std::set<float> xs;
    float previous = -1;
    for (int i = 0; i < 5; ++i) {
        engine::Vec2 far = Utilities::generateExPosition(kExPositionFar);
        EXPECT_NE(far.x, previous);
        previous = far.x;
        xs.insert(far.x);
    }
    EXPECT_EQ(xs.size(), 3u);
}

TEST(JavaCalls, MissingHostMethodsDoNothingAndQueriesGiveZero) {
    auto* bridge = engine::HostBridge::getInstance();
    bridge->clear();
    EXPECT_EQ(JavaCalls::getScreenWidth(), 0);
    JavaCalls::showOffers();

    int offers = 0;
    bridge->registerStaticMethod(HostClasses::kMain, "getScreenWidth", "()I",
                                 [] { return int32_t{2048}; });
    bridge->registerStaticMethod(HostClasses::kMain, "showOffers", "()V", [&offers] { ++offers; });
    EXPECT_EQ(JavaCalls::getScreenWidth(), 2048);
    // The height was not registered, so it still gives zero although the width now answers.
    EXPECT_EQ(JavaCalls::getScreenHeight(), 0);
    JavaCalls::showOffers();
    EXPECT_EQ(offers, 1);
    // The registered method refers to the local counter, so it must be gone before the counter is.
    bridge->clear();
}

TEST(Utilities, ProductLinksAreHttpsExceptTheRetiredOne) {
    for (int i = 0; i < Utilities::kUrlCount; ++i) {
        if (i == 16)
            EXPECT_EQ(Utilities::getUrl(i), "");
        else
            EXPECT_EQ(Utilities::getUrl(i).rfind("https://", 0), 0u) << i;
    }
    EXPECT_EQ(Utilities::getUrl(22), "");
}

}  // namespace
