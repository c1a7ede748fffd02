// The play screen with the game's own bubbles, balloon and hit effects plugged in: the first
// line and its answer where they belong, a balloon that pops hands the aim back to the ex, and
// the ex mutters when the player waits.
#include <gtest/gtest.h>

#include <string>

#include "App/Constants.h"
#include "App/ObserverManager.h"
#include "Classes/Gameplay/Play/PlayScreenFixture.h"
#include "Data/GameData.h"
#include "Gameplay/Balloon/BalloonTarget.h"
#include "Gameplay/Bubbles/ThoughtBubble.h"
#include "Gameplay/Effects/WeaponHitEffects.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Faces/PlayBalloon.h"
#include "Gameplay/Faces/PlayMissAnimation.h"
#include "Gameplay/Play/GameScene.h"
#include "Gameplay/Thrower/Player.h"
#include "engine/platform/AudioEngine.h"
#include "helpers/ScriptedRandom.h"

using engine::Vec2;

namespace {

class PlayScreenExtrasTest : public PlayScreenFixture {
protected:
    // build() creates the scene at once, so the hit effects, the balloon and the bubble have to be
    // installed before it. GoogleTest makes a new fixture object for each test, so no test
    // inherits a running wait or an open bubble from another.
    PlayScreenExtrasTest() {
        WeaponHitEffects::install();
        BalloonTarget::install();
        ThoughtBubble::install();
        build();
    }
    ~PlayScreenExtrasTest() override {
        // The scene goes first, while what it was built with is still installed. The hooks emptied
        // below are static and would otherwise carry over into later tests. The base destructor
        // runs after this one.
        director()->reset();
        Ex::installEffects(nullptr);
        PlayMissAnimation::setFactory({});
        PlayBalloon::setFactory({});
        PlayBubble::setFactory({});
    }
    // Searches direct children and returns the first bubble, or nullptr when there is none. The
    // pointer is borrowed: the owner's child list keeps the bubble alive.
    ThoughtBubble* bubbleOn(engine::Node* owner) const {
        for (const auto& child : owner->getChildren())
            if (auto* bubble = dynamic_cast<ThoughtBubble*>(child.get())) return bubble;
        return nullptr;
    }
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
    // Sounds already recorded while the screen was built must not enter the count.
    engine::AudioEngine::getInstance()->clearRecord();
    // This is 600 frames, and the 66 frames of run(1.1f) bring the wait to 11.1 s, so the mutter
    // has to fall in between.
    run(10);
    EXPECT_EQ(mutters(), 0);
    run(1.1f);
    EXPECT_EQ(mutters(), 1);
    run(5);
    // About 5 s have passed since the mutter. Without this reset the next 10 s would carry the
    // wait past 11 s and the second mutter would come too early.
    play->resetThoughtBubbleTimer();  // what starting an attack does
    run(10);
    EXPECT_EQ(mutters(), 1);
    run(1.1f);
    EXPECT_EQ(mutters(), 2);
}
