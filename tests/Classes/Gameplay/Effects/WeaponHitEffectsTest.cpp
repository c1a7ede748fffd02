// Every weapon's hit on the real ex with the shipped death skeletons: which effects and emitters
// appear and stop at which frame of the death animation, and the one kEventExDeathAnimDone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "App/ObserverManager.h"
#include "App/Utilities.h"
#include "Classes/Gameplay/Play/FakePlayField.h"
#include "Gameplay/Effects/MucusDeathAnimation.h"
#include "Gameplay/Effects/PiranhaDeathAnimation.h"
#include "Gameplay/Effects/WeaponHitEffects.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Ex/ExStates.h"
#include "Gameplay/Faces/PlayMissAnimation.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Sprite.h"
#include "helpers/LogCapture.h"

using engine::Node;

namespace {

// Frames of the death animation, one per step, at the skeletons' 24 a second.
constexpr float kFrame = 1 / 24.0f;
// Stands for the death animation's last frame in the expectations; kEnd + n is n frames later.
constexpr int kEnd = 10000;

// One thing seen on the ex after a frame: "+Name" a child came (an effect tagged 0, an emitter
// tagged 1), "-Name" an emitter stopped emitting, "+fart"/"-fart" and "+slide"/"-slide" the
// ex's per-frame updates, "hidden" the death skeleton went out of sight, "done" the event.
struct Seen {
    int frame;
    std::string what;
    auto operator<=>(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.frame << " " << seen.what;
}

struct DoneCounter : Observer {
    void onDone(EventArgument*) { ++count; }
    int count = 0;
};

class WeaponHitEffectsTest : public ActorFixture {
protected:
    WeaponHitEffectsTest() {
        WeaponHitEffects::install();
        ObserverManager::addListener(&done, &DoneCounter::onDone, kEventExDeathAnimDone);
    }
    ~WeaponHitEffectsTest() override { PlayMissAnimation::setFactory(nullptr); }

    // Builds the ex idling with the weapon, hits it and watches frame by frame for `frames`.
    std::vector<Seen> hit(int thrower, int weapon, int frames) {
        GameData::gender() = thrower;
        GameData::player() = kCharacter1;
        GameData::weapon() = weapon;
        done.count = 0;
        ex = Ex::create(*field);
        ex->setPosition(800, 130);
        field->addChild(ex.get(), 2);
        std::vector<Seen> seen;
        watch(0, seen);
        ex->prepareAnimation();
        ex->getStateMachine()->changeState(ExDeath::instance());
        endFrame = ex->getDeathEndFrame();
        for (int frame = 1; frame <= frames; ++frame) {
            run(kFrame);
            watch(frame, seen);
        }
        return seen;
    }

    // What changed on the ex since the last look.
    void watch(int frame, std::vector<Seen>& seen) {
        if (frame == 0) {
            known.clear();
            active.clear();
            flags.clear();
            doneSeen = 0;
            skeletonHidden = false;
        }
        for (const auto& child : ex->getChildren()) {
            const int tag = child->getTag();
            if (tag != Ex::kEffectTag && tag != Ex::kEmitterTag) continue;
            const std::string name = engine::typeName(typeid(*child));
            if (known.insert(child.get()).second) {
                seen.push_back({frame, "+" + name});
                if (tag == Ex::kEmitterTag) active.insert(child.get());
            }
            auto* emitter = dynamic_cast<engine::ParticleSystem*>(child.get());
            if (emitter && !emitter->isActive() && active.erase(child.get()))
                seen.push_back({frame, "-" + name});
        }
        flag(frame, "fart", ex->isScheduled(&Ex::fartUpdate), seen);
        flag(frame, "slide", ex->isScheduled(&Ex::slideUpdate), seen);
        AnimatableSkeleton* death = ex->getDeathSkeleton();
        if (frame > 1 && death && !death->isVisible() && !skeletonHidden) {
            skeletonHidden = true;
            seen.push_back({frame, "hidden"});
        }
        for (; doneSeen < done.count; ++doneSeen) seen.push_back({frame, "done"});
    }

    void flag(int frame, const std::string& name, bool on, std::vector<Seen>& seen) {
        if (flags[name] == on) return;
        flags[name] = on;
        seen.push_back({frame, (on ? "+" : "-") + name});
    }

    DoneCounter done;
    engine::RefPtr<Ex> ex;
    int endFrame = 0;

private:
    std::set<Node*> known;
    std::set<Node*> active;
    std::map<std::string, bool> flags;
    int doneSeen = 0;
    bool skeletonHidden = false;
};

}  // namespace

TEST_F(WeaponHitEffectsTest, EveryWeaponStartsAndStopsItsEffectsAtItsFramesAndEndsOnce) {
    LogCapture log;
    const int girl = kGenderMale;  // a male thrower faces a girl ex
    const int boy = kGenderFemale;
    // The bomb's, the shark's and the rotten egg's events come when their effects have played:
    // 1.9 s after frame 8, 2.32 s after frame 1, 0.7 s after the end. (An effect started by a
    // frame's callback already runs in that frame's step; the bomb's dust starts from an
    // action's end, so a frame later.)
    struct Case {
        int thrower;
        int weapon;
        std::vector<Seen> expected;
    };
    const Case cases[] = {
        {girl, kWeaponAngryCat, {{5, "+AngryCatDeathAnimation"}, {kEnd, "done"}}},
        {girl, kWeaponArrow, {{kEnd, "done"}}},
        {girl, kWeaponBomb, {{8, "+BombDeathAnimation"}, {kEnd, "hidden"}, {54, "done"}}},
        {girl,
         kWeaponChangeOfHeart,
         {{14, "+HeartParticle"}, {50, "-HeartParticle"}, {kEnd, "done"}}},
        {girl,
         kWeaponCoffeeCup,
         {{0, "+CoffeeDeathAnimation"}, {5, "+CoffeeDeathAnimation"}, {kEnd, "done"}}},
        {girl, kWeaponCrossbow, {{kEnd, "done"}}},
        {girl,
         kWeaponFartBomb,
         {{1, "+FartSmokeParticle"},
          {31, "-FartSmokeParticle"},
          {31, "+FartParticle"},
          {31, "+fart"},
          {37, "+FartSmokeParticle"},
          {63, "-FartParticle"},
          {63, "-fart"},
          {kEnd, "-FartSmokeParticle"},
          {kEnd, "done"}}},
        {girl,
         kWeaponFireArrow,
         {{1, "+FireArrowParticle"}, {25, "-FireArrowParticle"}, {kEnd, "done"}}},
        {boy,
         kWeaponFlamethrower,
         {{1, "+FireArrowParticle"}, {25, "-FireArrowParticle"}, {kEnd, "done"}}},
        {girl,
         kWeaponItchyPowderBomb,
         {{1, "+ItchyBombSmokeParticle"},
          {31, "+ItchyBombParticle"},
          {37, "-ItchyBombSmokeParticle"},
          {55, "-ItchyBombParticle"},
          {kEnd, "done"}}},
        {girl, kWeaponLightningBolt, {{10, "+LightningBoltDeathAnimation"}, {kEnd, "done"}}},
        {boy, kWeaponLightningBolt, {{10, "+LightningBoltDeathAnimation"}, {kEnd, "done"}}},
        {girl,
         kWeaponMaceBalloon,
         {{1, "+MaceBalloonSmokeParticle"},
          {31, "-MaceBalloonSmokeParticle"},
          {55, "+MucusDeathAnimation"},
          {63, "+MucusDeathAnimation"},
          {78, "+MucusDeathAnimation"},
          {kEnd, "done"}}},
        {boy,
         kWeaponMaceBalloon,
         {{1, "+MaceBalloonSmokeParticle"},
          {31, "-MaceBalloonSmokeParticle"},
          {55, "+MucusDeathAnimation"},
          {89, "+MucusDeathAnimation"},
          {123, "+MucusDeathAnimation"},
          {kEnd, "done"}}},
        {girl, kWeaponMudPie, {{1, "+MudPieDeathAnimation"}, {kEnd, "done"}}},
        {girl,
         kWeaponPiranha,
         {{0, "+WaterPuddleDeathAnimation"},
          {1, "+PiranhaDeathAnimation"},
          {1, "+PiranhaDeathAnimation"},
          {1, "+PiranhaDeathAnimation"},
          {1, "+PiranhaDeathAnimation"},
          {1, "+PiranhaDeathAnimation"},
          {kEnd, "done"}}},
        {girl,
         kWeaponRottenEgg,
         {{2, "+RottenEggParticle"},
          {31, "-RottenEggParticle"},
          {kEnd, "+RottenEggDeathAnimation"},
          {kEnd + 16, "done"}}},
        {girl, kWeaponShark, {{0, "+SharkDeathAnimation"}, {kEnd, "hidden"}, {56, "done"}}},
        {girl,
         kWeaponTearGas,
         {{1, "+GuiltBombSmokeParticle"}, {31, "-GuiltBombSmokeParticle"}, {kEnd, "done"}}},
        {girl,
         kWeaponUglyPotion,
         {{2, "+UglyBombParticle"},
          {31, "-UglyBombParticle"},
          {48, "+slide"},
          {53, "-slide"},
          {kEnd, "done"}}},
        {boy,
         kWeaponUglyPotion,
         {{2, "+UglyBombParticle"}, {31, "-UglyBombParticle"}, {kEnd, "done"}}},
    };
    std::set<int> weapons;
    for (const Case& c : cases) {
        const std::string name = Utilities::convertWeaponTypeToString(c.weapon) +
                                 (c.thrower == girl ? " on a girl" : " on a boy");
        SCOPED_TRACE(name);
        weapons.insert(c.weapon);
        // Long enough for the longest animation (137 frames) and every effect after it.
        const std::vector<Seen> seen = hit(c.thrower, c.weapon, 400);
        std::vector<Seen> expected;
        for (Seen e : c.expected) {
            if (e.frame >= kEnd) e.frame = endFrame + (e.frame - kEnd);
            expected.push_back(e);
        }
        // Within one frame the order of the ex's children decides what is seen first.
        std::vector<Seen> sorted = seen;
        std::sort(sorted.begin(), sorted.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected);
        EXPECT_EQ(done.count, 1);
        // Every effect has gone by now but the faded slime, which waits for the ex to clear it.
        for (const auto& child : ex->getChildren())
            if (child->getTag() == Ex::kEffectTag) {
                EXPECT_NE(dynamic_cast<MucusDeathAnimation*>(child.get()), nullptr)
                    << engine::typeName(typeid(*child));
            }
        ex->removeFromParent();
        ObserverManager::clearListeners();
        ObserverManager::addListener(&done, &DoneCounter::onDone, kEventExDeathAnimDone);
    }
    EXPECT_EQ(weapons.size(), size_t(kWeaponCount));
    EXPECT_EQ(log.countContaining("no sprite frame"), 0u);
    EXPECT_EQ(log.countContaining("missing"), 0u);
    EXPECT_EQ(log.countContaining("has no part"), 0u);
}

TEST_F(WeaponHitEffectsTest, PausingTheExHoldsItsEffectsAndTheirEventUntilItResumes) {
    struct Case {
        int weapon;
        int pauseAt;  // a frame while the effect that sends the event runs
    };
    for (const Case& c :
         {Case{kWeaponBomb, 20}, Case{kWeaponShark, 30}, Case{kWeaponRottenEgg, 55}}) {
        SCOPED_TRACE(Utilities::convertWeaponTypeToString(c.weapon));
        hit(kGenderMale, c.weapon, c.pauseAt);
        ex->pauseSchedulerAndActions();
        run(kFrame, 200);
        EXPECT_EQ(done.count, 0);
        ex->resumeSchedulerAndActions();
        run(kFrame, 100);
        EXPECT_EQ(done.count, 1);
        ex->removeFromParent();
    }
}

// The store can put the shark or the cup in hand after the ex went idle with another weapon;
// the hit still shows its effect and still ends once.
// Whether anything of the node is drawn: a shown sprite that is not see-through, under shown
// parents.
static bool drawsSomething(const Node& node) {
    if (!node.isVisible()) return false;
    auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->getTexture() && sprite->getOpacity() > 0) return true;
    return std::any_of(node.getChildren().begin(), node.getChildren().end(),
                       [](const auto& child) { return drawsSomething(*child); });
}

TEST_F(WeaponHitEffectsTest, EffectsPreparedWhileTheExIdlesShowOnlyOnceTheHitPlaysThem) {
    for (int weapon : {kWeaponShark, kWeaponCoffeeCup, kWeaponPiranha}) {
        SCOPED_TRACE(Utilities::convertWeaponTypeToString(weapon));
        GameData::weapon() = weapon;
        ex = Ex::create(*field);
        field->addChild(ex.get(), 2);
        run(kFrame, 24);
        Node* prepared = ex->getChildByTag(Ex::kEffectTag);
        ASSERT_NE(prepared, nullptr);
        EXPECT_FALSE(drawsSomething(*prepared));
        ex->prepareAnimation();
        ex->getStateMachine()->changeState(ExDeath::instance());
        run(kFrame, 12);
        EXPECT_TRUE(drawsSomething(*prepared));
        ex->removeFromParent();
    }
}

TEST_F(WeaponHitEffectsTest, AHitWithoutTheIdleEffectPutsItUpOnTheSpot) {
    for (int weapon : {kWeaponShark, kWeaponCoffeeCup, kWeaponPiranha}) {
        SCOPED_TRACE(Utilities::convertWeaponTypeToString(weapon));
        hit(kGenderFemale, kWeaponArrow, 0);
        GameData::weapon() = weapon;
        ex->prepareAnimation();
        ex->getStateMachine()->changeState(ExDeath::instance());
        run(kFrame, 2);
        EXPECT_EQ(ex->getChildByTag(Ex::kEffectTag) != nullptr, true);
        run(kFrame, 400);
        EXPECT_EQ(done.count, 1);
        ex->removeFromParent();
    }
}

TEST_F(WeaponHitEffectsTest, ANewGameSendsThePiranhasAwayMidBite) {
    hit(kGenderMale, kWeaponPiranha, 20);
    ex->resetDeathEffects();
    for (const auto& child : ex->getChildren())
        EXPECT_EQ(dynamic_cast<PiranhaDeathAnimation*>(child.get()), nullptr);
    run(kFrame, 100);
}
