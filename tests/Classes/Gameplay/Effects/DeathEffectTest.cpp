// The hit effects on the shipped art: which sheet and frames they show, where, how long they
// last, which of them end the death animation, and that a pause freezes them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/Observer.h"
#include "Gameplay/Effects/AngryCatDeathAnimation.h"
#include "Gameplay/Effects/BombDeathAnimation.h"
#include "Gameplay/Effects/CoffeeDeathAnimation.h"
#include "Gameplay/Effects/LightningBoltDeathAnimation.h"
#include "Gameplay/Effects/MucusDeathAnimation.h"
#include "Gameplay/Effects/MudPieDeathAnimation.h"
#include "Gameplay/Effects/PiranhaDeathAnimation.h"
#include "Gameplay/Effects/RottenEggDeathAnimation.h"
#include "Gameplay/Effects/SharkDeathAnimation.h"
#include "Gameplay/Effects/WaterPuddleDeathAnimation.h"
#include "Gameplay/Skeleton/AnimatableSkeleton.h"
#include "engine/render/SpriteFrame.h"
#include "helpers/ScriptedRandom.h"
#include "tests/Classes/Gameplay/Effects/ShippedArtFixture.h"

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

namespace {

// Counts kEventExDeathAnimDone and remembers the frame of the first.
class DeathAnimDoneCounter : public Observer {
public:
    // The listener is registered by its address, so the destructor must remove it before the
    // counter goes away. A counter made inside a loop thus hears only the effect of its own row.
    DeathAnimDoneCounter() {
        ObserverManager::addListener(this, &DeathAnimDoneCounter::onDone, kEventExDeathAnimDone);
    }
    ~DeathAnimDoneCounter() override {
        ObserverManager::removeListener(this, kEventExDeathAnimDone);
    }
    void onDone(EventArgument*) { ++count; }
    int count = 0;
};

class DeathEffectTest : public ShippedArtFixture {
public:
    // A part of the ex to hang an effect on, where the skeleton would have it.
    Node* part(Vec2 at) {
        RefPtr<Node> node = Node::create();
        node->setPosition(at);
        ex->addChild(node.get());
        // The plain pointer stays valid after the local reference is gone, because the ex now
        // holds the node.
        return node.get();
    }

protected:
    // An effect that has ended takes itself off the ex. The test keeps its own reference, so the
    // effect can still be asked for its parent afterwards.
    bool onEx(Node* effect) const { return effect->getParent() == ex.get(); }
    // No picture or frame the effects asked for was missing.
    void expectNothingMissing() {
        // Missing sheets and missing frames are logged in different words, so both are looked for.
        EXPECT_EQ(log.countContaining("missing"), 0u);
        EXPECT_EQ(log.countContaining("no sprite frame"), 0u);
    }
};

}  // namespace

TEST_F(DeathEffectTest, TheAngryCatUsesTheSheetOfTheExAndItsLook) {
    struct Case {
        int thrower;
        int look;
        const char* prefix;
        float wait;
        // This comes to 1.711 s for the first row and 0.811 s for the second.
        float lasts;  // wait + fade-in + two spins of 2 frames x 0.1 s x loops + fade-out
    };
    const Case cases[] = {
        {kGenderFemale, 2, "b2", 0.1f, 0.1f + 0.001f + 2 * 0.2f * 4 + 0.01f},
        {kGenderMale, 3, "g3", 0, 0.001f + 2 * 0.2f * 2 + 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The thrower's gender decides the ex: a girl throws at a boy, hence "b2", and a boy at a
        // girl, hence "g3". The choice comes before create, which picks the sheet from it.
        chooseEx(c.thrower, c.look);
        RefPtr<AngryCatDeathAnimation> cat = AngryCatDeathAnimation::create();
        ex->addChild(cat.get(), 2, 0);
        EXPECT_EQ(AngryCatDeathAnimation::sheetPrefix(), c.prefix);
        engine::Texture2D* sheet = texture(std::string("effect_angryCat_") + c.prefix + ".png");
        EXPECT_EQ(cat->cat()->getTexture(), sheet);
        EXPECT_EQ(cat->cat()->getPosition(), Vec2(-50, 150));

        // With no wait this runs for nought seconds, so the second row checks that the cat starts
        // out invisible.
        run(c.wait / 2);
        EXPECT_EQ(cat->cat()->getOpacity(), 0) << "still waiting";
        run(c.wait / 2 + 0.05f);
        EXPECT_GT(cat->cat()->getOpacity(), 0);
        EXPECT_EQ(cat->cat()->displayFrame()->getTexture(), sheet);
        // The runs so far add up to the wait plus 0.05 s, so this stops 0.05 s before the end, and
        // the 0.1 s below goes 0.05 s past it.
        run(c.lasts - c.wait - 0.1f);
        EXPECT_TRUE(onEx(cat.get())) << "the frames outlast the spins";
        run(0.1f);
        EXPECT_FALSE(onEx(cat.get()));
    }
    expectNothingMissing();
}

// Both lightning sheets name their frames lightning0001.png..; each strike must still show its
// own ex's pictures, whichever struck before.
TEST_F(DeathEffectTest, EachExsLightningShowsItsOwnSheetWhateverStruckBefore) {
    // The order covers a change in both directions and the same ex twice in a row. If frames were
    // found by name alone, whichever sheet was loaded first could supply the pictures for both.
    for (int thrower : {kGenderMale, kGenderFemale, kGenderMale, kGenderMale, kGenderFemale}) {
        chooseEx(thrower, 1);
        const char* own = thrower == kGenderMale ? "effect_lightningBolt_girl.png"
                                                 : "effect_lightningBolt_guy.png";
        SCOPED_TRACE(own);
        RefPtr<LightningBoltDeathAnimation> strike = LightningBoltDeathAnimation::create();
        ex->addChild(strike.get(), 2, 0);
        // Long enough for the strike to have faded in and started its frames, and well short of
        // its end at 1.4 or 1.8 s.
        run(0.2f);
        EXPECT_EQ(strike->strike()->displayFrame()->getTexture(), texture(own));
        strike->removeFromParent();
    }
    expectNothingMissing();
}

// How long each effect stays on the ex and when the three that end a death animation send its
// event (exactly once).
TEST_F(DeathEffectTest, EffectsEndWhenTheirLastActionEndsAndOnlyThreeSendTheEvent) {
    ScriptedRandom random({0});  // the piranha leaps at once
    // Real times are not negative, so -1 can mark an effect that stays and one that sends no
    // event.
    constexpr float kStays = -1;
    constexpr float kNoEvent = -1;
    struct Case {
        const char* name;
        int thrower;
        // A function and not a finished effect, because an effect depends on the ex that chooseEx
        // sets up for its row, and its part must hang on that ex.
        std::function<RefPtr<Node>(DeathEffectTest&)> start;
        float eventAt;
        float removedAt;
    };
    const Case cases[] = {
        {"bomb: event after the dust", kGenderMale,
         [](DeathEffectTest& t) {
             return RefPtr<Node>(BombDeathAnimation::create(t.part({0, 200})));
         },
         0.8f + 0.5f + 0.6f, 0.8f + 0.5f + 0.6f + 3 + 0.75f},
        {"shark: event after it ate", kGenderMale,
         [](DeathEffectTest&) {
             RefPtr<SharkDeathAnimation> shark = SharkDeathAnimation::create();
             // Without this call the shark would only wait, hidden, and neither the event nor the
             // removal would come. The action is started before the shark is added to the ex, but
             // its time passes only in run().
             shark->runSharkAction();
             return RefPtr<Node>(shark);
         },
         0.3f + 0.01f + 0.4f + 0.01f + 1.6f, 0.3f + 0.01f + 0.4f + 0.01f + 1.6f + 2 + 0.75f},
        {"rotten egg", kGenderFemale,
         [](DeathEffectTest& t) {
             return RefPtr<Node>(RottenEggDeathAnimation::create(t.part({0, 300})));
         },
         0.7f, 0.7f + 3.8f},
        {"boy's lightning", kGenderFemale,
         [](DeathEffectTest&) { return RefPtr<Node>(LightningBoltDeathAnimation::create()); },
         kNoEvent, 0.001f + 5 * 0.09f * 4},
        {"girl's lightning", kGenderMale,
         [](DeathEffectTest&) { return RefPtr<Node>(LightningBoltDeathAnimation::create()); },
         kNoEvent, 0.001f + 5 * 0.07f * 4},
        {"falling cup", kGenderMale,
         [](DeathEffectTest&) {
             // The falling cup and the spill are one class with different sheets; the cup has to
             // be told to fall, while the spill plays from creation.
             RefPtr<CoffeeDeathAnimation> cup = CoffeeDeathAnimation::create(kCoffeeSheetCupDrop);
             cup->runCupDropAnimation();
             return RefPtr<Node>(cup);
         },
         kNoEvent, 0.01f + 0.2f + 0.28f + 0.8f + 0.1f},
        {"spill", kGenderMale,
         [](DeathEffectTest&) {
             return RefPtr<Node>(CoffeeDeathAnimation::create(kCoffeeSheetSpill));
         },
         kNoEvent, 0.8f + 6.2f},
        {"puddle", kGenderMale,
         [](DeathEffectTest&) {
             RefPtr<WaterPuddleDeathAnimation> puddle = WaterPuddleDeathAnimation::create();
             puddle->runSplashAnimation();
             return RefPtr<Node>(puddle);
         },
         kNoEvent, 9 * 5 * 0.2f},
        {"piranha", kGenderMale,
         [](DeathEffectTest& t) {
             // With draw 0 there is no extra wait before the leap, so the listed parts add up to
             // 3.6 s.
             return RefPtr<Node>(PiranhaDeathAnimation::create(t.part({0, 200}), 1));
         },
         kNoEvent, 0.3f + 0.5f + 4 * 0.5f + 0.2f + 0.4f + 0.2f},
        {"mucus stays faded", kGenderMale,
         [](DeathEffectTest& t) {
             return RefPtr<Node>(MucusDeathAnimation::create(t.part({0, 300})));
         },
         kNoEvent, kStays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseEx(c.thrower, 1);
        DeathAnimDoneCounter done;
        RefPtr<Node> effect = c.start(*this);
        ex->addChild(effect.get(), 2, 0);
        // An effect that stays is watched for 10 s in place of an end time.
        const float end = c.removedAt == kStays ? 10 : c.removedAt;
        if (c.eventAt != kNoEvent) {
            // Events and removals are checked from 0.05 s before to 0.05 s after they are due. For
            // the bomb, the event is due at 1.9 s and checked at 1.85 and 1.95; the removal is due
            // at 5.65 s and checked at 5.6 and 5.7.
            run(c.eventAt - 0.05f);
            EXPECT_EQ(done.count, 0) << "too early";
            run(0.1f);
            EXPECT_EQ(done.count, 1);
            run(end - c.eventAt - 0.1f);
        } else {
            run(end - 0.05f);
        }
        EXPECT_TRUE(onEx(effect.get())) << "gone too early";
        run(0.1f);
        EXPECT_EQ(onEx(effect.get()), c.removedAt == kStays);
        // A further second would reveal an event sent twice, or one from an effect that should
        // send none.
        run(1);
        EXPECT_EQ(done.count, c.eventAt == kNoEvent ? 0 : 1);
        // Needed for the mucus, which is still on the ex; the others have already left it.
        effect->removeFromParent();
    }
    expectNothingMissing();
}

TEST_F(DeathEffectTest, APausedEffectHoldsItsSpritesAndItsEventUntilResumed) {
    DeathAnimDoneCounter done;
    RefPtr<BombDeathAnimation> bomb = BombDeathAnimation::create(part({0, 200}));
    ex->addChild(bomb.get(), 2, 0);
    run(0.5f);
    // The flash is a sprite inside the effect, so pausing the effect has to stop its children too,
    // not only the timer for the event.
    bomb->pauseSchedulerAndActions();
    const Vec2 flashAt = bomb->flash()->getPosition();
    run(5);
    EXPECT_EQ(bomb->flash()->getPosition(), flashAt);
    EXPECT_EQ(done.count, 0);
    bomb->resumeSchedulerAndActions();
    // The 5 s spent paused must not count. Half a second had run before the pause, so this brings
    // the effect to 1.85 s, just short of the event at 1.9 s.
    run(1.9f - 0.5f - 0.05f);
    EXPECT_EQ(done.count, 0);
    run(0.1f);
    EXPECT_EQ(done.count, 1);
}

TEST_F(DeathEffectTest, ThePiranhaLeapsFromItsPartsOffsetAndBitesWhereThePartHasMoved) {
    ScriptedRandom random({0});
    struct Case {
        int thrower;
        Vec2 start;  // offset from the part, tablet scale 0.5
    };
    // Index 3: (-200, -50), and for a boy ex the extra (0, -300).
    const Case cases[] = {{kGenderFemale, {-100, -175}}, {kGenderMale, {-100, -25}}};
    for (const Case& c : cases) {
        chooseEx(c.thrower, 1);
        Node* leg = part({40, 120});
        RefPtr<PiranhaDeathAnimation> fish = PiranhaDeathAnimation::create(leg, 3);
        ex->addChild(fish.get(), 2, 0);
        // At half scale (-200, -50) becomes (-100, -25). For a boy ex the extra -300 is added
        // before scaling, so (-200, -350) becomes (-100, -175).
        EXPECT_EQ(fish->fish()->getPosition(), Vec2(40, 120) + c.start);
        EXPECT_EQ(fish->fish()->getScaleX(), 1);
        run(0.3f + 0.5f + 0.1f);  // approached and bitten once: now it follows
        // Moving the part after the first bite tells following apart from a position read once at
        // the start: the fish has to end up at the new place plus its bite offset of (-85, 15).
        leg->setPosition(70, 100);
        run(kStep * 2);
        EXPECT_EQ(fish->fish()->getPosition(), Vec2(70, 100) + Vec2(-85, 15));
        fish->removeFromParent();
    }
    expectNothingMissing();
}

TEST_F(DeathEffectTest, TheMudRidesOnTheBodyAndTheEffectLingersAfterItsLastLump) {
    // The mud needs a real skeleton, because it finds the body parts it rides on by their keys.
    RefPtr<AnimatableSkeleton> death = AnimatableSkeleton::create("girl_mudPie.skel", "girl1_");
    death->setImages("girl1_skel.plist");
    ex->addChild(death.get(), 1);
    RefPtr<MudPieDeathAnimation> mud = MudPieDeathAnimation::create(death.get());
    ex->addChild(mud.get(), 2, 0);
    Node* arm = death->getNodeWithKey("arm_right");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(mud->pie(1)->getScaleX(), -1);
    // Moves the arm away from its posed place, so the mud can match only by reading the arm's
    // position again. Pies 1 and 2 both ride on this arm, with offsets of their own.
    arm->setPosition(arm->getPosition() + Vec2(30, -40));
    run(kStep * 2);
    EXPECT_EQ(mud->pie(1)->getPosition(), arm->getPosition() + Vec2(-20, -130));
    EXPECT_EQ(mud->pie(2)->getPosition(), arm->getPosition() + Vec2(60, -105));
    // Pie 2 is the last to finish: 0.3 s wait, 0.2 s fade-in and ten frames of 0.2 s.
    run(2.5f + MudPieDeathAnimation::kLingerSeconds - 0.1f);
    // The last lump is done at 2.5 s, yet the effect must stay for kLingerSeconds more. This check
    // falls just before that time is up and the next one just after.
    EXPECT_TRUE(onEx(mud.get()));
    run(0.2f);
    EXPECT_FALSE(onEx(mud.get()));
    expectNothingMissing();
}

// Creating the shark and adding it to the ex does not start the attack. runSharkAction shows the
// shark within the call itself, so no time has to run before the last check.
TEST_F(DeathEffectTest, TheWaitingSharkIsOutOfSightUntilItStrikes) {
    RefPtr<SharkDeathAnimation> shark = SharkDeathAnimation::create();
    ex->addChild(shark.get(), 2, 0);
    run(1);
    EXPECT_FALSE(shark->shark()->isVisible());
    shark->runSharkAction();
    EXPECT_TRUE(shark->shark()->isVisible());
}
