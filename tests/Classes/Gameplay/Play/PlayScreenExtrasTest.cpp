// The play screen with the game's own bubbles, balloon and hit effects plugged in: the first
// line and its answer where they belong, a balloon that pops hands the aim back to the ex, and
// the ex mutters when the player waits.
#include <gtest/gtest.h>

#include <string>

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "Data/AchievementManager.h"
#include "Data/GameData.h"
#include "Data/ItemManager.h"
#include "Data/LocalizationManager.h"
#include "Data/ScriptManager.h"
#include "Data/SpriteSheetManager.h"
#include "Gameplay/Balloon/BalloonTarget.h"
#include "Gameplay/Bubbles/ThoughtBubble.h"
#include "Gameplay/Effects/WeaponHitEffects.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Play/PlayBalloon.h"
#include "Gameplay/Play/PlayMissAnimation.h"
#include "Gameplay/Thrower/Player.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ProgressStore.h"
#include "engine/render/TextureCache.h"
#include "helpers/SceneFixture.h"
#include "helpers/ScriptedRandom.h"
#include "helpers/TempDir.h"

using engine::Vec2;

namespace {

class PlayScreenExtrasTest : public SceneFixture {
protected:
    PlayScreenExtrasTest() {
        m_savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(PELORIN_RESOURCES_DIR);
        engine::ProgressStore::setDataDirectory(data.path());
        ItemManager::initItems();
        SpriteSheetManager::initSprites();
        ScriptManager::initScripts();
        AchievementManager::initAchievements();
        LocalizationManager::initLocalization();
        GameData::initGameData();
        GameData::prepareAchievements();
        ISIPAD = true;
        g_contentScaleFactor = 1;
        GameData::gender() = kGenderMale;
        GameData::player() = kCharacter1;
        WeaponHitEffects::install();
        BalloonTarget::install();
        ThoughtBubble::install();
        screen = GameScene::scene();
        director()->replaceScene(screen.get());
        director()->step(0);
        play = dynamic_cast<GameScene*>(screen->getChildByTag(GameScene::kTag));
    }
    ~PlayScreenExtrasTest() override {
        director()->reset();
        ObserverManager::clearListeners();
        Ex::installEffects(nullptr);
        PlayMissAnimation::setFactory({});
        PlayBalloon::setFactory({});
        PlayBubble::setFactory({});
        GameData::initGameData();
        ItemManager::clear();
        SpriteSheetManager::clear();
        AchievementManager::clear();
        engine::TextureCache::getInstance()->removeUnusedTextures();
        engine::ProgressStore::destroyInstance();
        engine::ProgressStore::setDataDirectory("");
        engine::FileUtils::getInstance()->setResourceRoot(m_savedRoot);
    }
    static void run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) director()->step(1.0f / 60);
    }
    ThoughtBubble* bubbleOn(engine::Node* owner) const {
        for (const auto& child : owner->getChildren())
            if (auto* bubble = dynamic_cast<ThoughtBubble*>(child.get())) return bubble;
        return nullptr;
    }

    TempDir data;
    engine::RefPtr<engine::Scene> screen;
    GameScene* play = nullptr;

private:
    std::string m_savedRoot;
};

}  // namespace

TEST_F(PlayScreenExtrasTest, TheThrowersLineSitsOverTheThrowerAndTheExAnswersAtItsBubblePoint) {
    ThoughtBubble* thrower = bubbleOn(play->getPlayer());
    ThoughtBubble* exSays = bubbleOn(play->getEx());
    ASSERT_NE(thrower, nullptr);
    ASSERT_NE(exSays, nullptr);
    EXPECT_TRUE(thrower->isVisible());
    EXPECT_FALSE(thrower->label()->getString().empty());
    EXPECT_EQ(thrower->getPosition(), Vec2(0.2f * thrower->bubbleSize().width, 350));
    EXPECT_FALSE(exSays->isVisible());
    run(0.26f + ThoughtBubble::kAnswerDelay + 0.1f);
    EXPECT_TRUE(exSays->isVisible());
    EXPECT_FALSE(exSays->label()->getString().empty());
    EXPECT_EQ(exSays->getPosition(), play->getEx()->getThoughtBubblePos());
}

TEST_F(PlayScreenExtrasTest, APoppedBalloonTurnsTheThrowerBackToTheEx) {
    GameData::weapon() = kWeaponShark;
    play->addBalloonTarget();
    auto* balloon = dynamic_cast<BalloonTarget*>(play->getBalloon());
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(GameData::isBalloonTargetAdded());
    EXPECT_EQ(play->getPlayer()->getTarget(), balloon);
    EXPECT_EQ(balloon->getPosition(), play->getEx()->getPosition() + Vec2(-120, 250));

    balloon->playPopAnimation();
    run(0.2f);
    EXPECT_EQ(play->getBalloon(), nullptr);
    EXPECT_FALSE(GameData::isBalloonTargetAdded());
    EXPECT_EQ(play->getPlayer()->getTarget(), play->getEx());
}

TEST_F(PlayScreenExtrasTest, WaitingElevenSecondsMakesTheExMutterAndAThrowStartsTheWaitAgain) {
    ScriptedRandom random({2});  // "idle_sneer"
    auto mutters = [] {
        int n = 0;
        for (const auto& request : engine::AudioEngine::getInstance()->record())
            n += request.file.find("idle_sneer") != std::string::npos;
        return n;
    };
    engine::AudioEngine::getInstance()->clearRecord();
    run(10);
    EXPECT_EQ(mutters(), 0);
    run(1.1f);
    EXPECT_EQ(mutters(), 1);
    run(5);
    play->resetThoughtBubbleTimer();  // what starting an attack does
    run(10);
    EXPECT_EQ(mutters(), 1);
    run(1.1f);
    EXPECT_EQ(mutters(), 2);
}
