/*
 * Ties each weapon to the effects shown on the ex. install() registers the single instance with Ex
 * and sets the factory for misses. Some weapons get a hidden effect while the ex idles;
 * playFrame() then starts effects and emitters at set frames of the death animation, and
 * endDeathAnimation() tells whether an effect will report the end. Nothing is remembered here:
 * effects are found again by type among the ex's children, and emitters through the ex's slots.
 */
#include "Gameplay/Effects/WeaponHitEffects.h"

#include <vector>

#include "App/GameTypes.h"
#include "App/Utilities.h"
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
#include "Gameplay/Effects/WeaponMissAnimation.h"
#include "Gameplay/Ex/Ex.h"
#include "Gameplay/Faces/PlayMissAnimation.h"
#include "Gameplay/Particles/ParticleFactory.h"
#include "engine/base/Log.h"

using engine::Node;

namespace {

// One emitter started or stopped at a frame.
struct EmitterStep {
    int weapon;
    // Compared for equality, so a step runs only if playFrame() is called with exactly this
    // number.
    int frame;
    // Names a slot on the ex, which is how the stop row finds the emitter its start row made.
    ExEmitter emitter;
    bool start;
};

// Every weapon's emitters but the fart bomb's, whose smoke comes and goes around its fart.
constexpr EmitterStep kEmitterSteps[] = {
    {kWeaponChangeOfHeart, 14, kExEmitterHeart, true},
    {kWeaponChangeOfHeart, 50, kExEmitterHeart, false},
    {kWeaponFireArrow, 1, kExEmitterFireArrow, true},
    {kWeaponFireArrow, 25, kExEmitterFireArrow, false},
    {kWeaponFlamethrower, 1, kExEmitterFireArrow, true},
    {kWeaponFlamethrower, 25, kExEmitterFireArrow, false},
    {kWeaponItchyPowderBomb, 1, kExEmitterItchyBombSmoke, true},
    {kWeaponItchyPowderBomb, 37, kExEmitterItchyBombSmoke, false},
    {kWeaponItchyPowderBomb, 31, kExEmitterItchyBomb, true},
    {kWeaponItchyPowderBomb, 55, kExEmitterItchyBomb, false},
    {kWeaponMaceBalloon, 1, kExEmitterMaceBalloonSmoke, true},
    {kWeaponMaceBalloon, 31, kExEmitterMaceBalloonSmoke, false},
    {kWeaponRottenEgg, 2, kExEmitterRottenEgg, true},
    {kWeaponRottenEgg, 31, kExEmitterRottenEgg, false},
    {kWeaponTearGas, 1, kExEmitterGuiltBombSmoke, true},
    {kWeaponTearGas, 31, kExEmitterGuiltBombSmoke, false},
    {kWeaponUglyPotion, 2, kExEmitterUglyBomb, true},
    {kWeaponUglyPotion, 31, kExEmitterUglyBomb, false},
};

// The ex's emitter slots by the particle factory's numbers.
int particleOf(ExEmitter emitter) {
    // There is no default case, so a compiler that checks enum switches can point out a slot added
    // without a particle.
    switch (emitter) {
        case kExEmitterFart:
            return kParticleFart;
        case kExEmitterFartSmoke:
            return kParticleFartSmoke;
        case kExEmitterItchyBomb:
            return kParticleItchyBomb;
        case kExEmitterItchyBombSmoke:
            return kParticleItchyBombSmoke;
        case kExEmitterHeart:
            return kParticleHeart;
        case kExEmitterFireArrow:
            return kParticleFireArrow;
        case kExEmitterRottenEgg:
            return kParticleRottenEgg;
        case kExEmitterUglyBomb:
            return kParticleUglyBomb;
        case kExEmitterGuiltBombSmoke:
            return kParticleGuiltBombSmoke;
        case kExEmitterCoffeeSmoke:
            return kParticleCoffeeSmoke;
        case kExEmitterMaceBalloonSmoke:
            return kParticleMaceBalloonSmoke;
    }
    return -1;
}

// The mace balloon's pepper makes the ex sneeze slime at these frames (a girl ex at 55, 63
// and 78, a boy at 55, 89 and 123); the girl's second gob goes behind the others.
constexpr int kMucusFrames[] = {55, 63, 78, 89, 123};
// This gob gets z-order 0 in playFrame(), below the kEffectZ of the rest.
constexpr int kMucusBehindFrame = 63;

// The ugly potion makes a girl ex slide away between these frames.
constexpr int kSlideStart = 48;
constexpr int kSlideEnd = 53;

constexpr int kEffectZ = 2;
// A negative z-order draws a child before the ex's children at 0 and above, so it shows behind
// them.
constexpr int kBehindZ = -1;

void startEmitter(Ex& ex, ExEmitter which, int zOrder = kEffectZ) {
    engine::RefPtr<engine::ParticleSystem> emitter =
        ParticleFactory::createParticle(particleOf(which));
    // When the factory gives nothing, the slot keeps whatever it held before.
    if (!emitter) return;
    ex.addChild(emitter.get(), zOrder, Ex::kEmitterTag);
    // The slot now refers to the new emitter. One that was there before is not removed from the ex
    // by this, so it must have been stopped first to go away by itself.
    ex.emitter(which) = emitter;
}

// Does nothing for a slot that was never filled. The slot isn't cleared: it holds the stopped
// emitter until another start replaces it or the ex lets go of it.
void stopEmitter(Ex& ex, ExEmitter which) {
    engine::RefPtr<engine::ParticleSystem>& emitter = ex.emitter(which);
    if (!emitter) return;
    emitter->stopSystem();
    // Its last particles die out where they are; then it goes, so hits do not pile up
    // emitters on the ex.
    emitter->setAutoRemoveOnFinish(true);
}

// Callers often pass the pointer of a temporary reference. That reference lasts until the call is
// over, and by then the ex holds the effect as its child. A null effect is ignored.
void addEffect(Ex& ex, Node* effect, int zOrder = kEffectZ) {
    if (effect) ex.addChild(effect, zOrder, Ex::kEffectTag);
}

// Gives null, with a warning, both when there is no death skeleton and when it lacks the part, so
// the result goes only to effects that take a null part.
Node* deathPart(Ex& ex, const std::string& name) {
    AnimatableSkeleton* death = ex.getDeathSkeleton();
    Node* part = death ? death->getNodeWithKey(name) : nullptr;
    if (!part) ENGINE_LOG_WARN("Debug: the death skeleton has no part '%s'", name.c_str());
    return part;
}

// Returns the first child of the type, or null. The pointer is borrowed and is good only while
// that child stays on the ex.
template <class Effect>
Effect* childEffect(Ex& ex) {
    for (const auto& child : ex.getChildren())
        if (auto* effect = dynamic_cast<Effect*>(child.get())) return effect;
    return nullptr;
}

// The effect put up while idling; put up now when the ex was hit without idling with this
// weapon first (the weapon changed meanwhile), so the hit still shows and still ends.
SharkDeathAnimation* preparedShark(Ex& ex) {
    if (SharkDeathAnimation* shark = childEffect<SharkDeathAnimation>(ex)) return shark;
    auto shark = SharkDeathAnimation::create();
    addEffect(ex, shark.get());
    // The local reference ends here, but the ex's child list keeps the shark alive for the caller.
    return shark.get();
}

// The type alone is not enough here, as the spill is of the same class. A spill still running from
// an earlier hit could come first in the list, and it would refuse to drop a cup.
CoffeeDeathAnimation* preparedCup(Ex& ex) {
    for (const auto& child : ex.getChildren())
        if (auto* coffee = dynamic_cast<CoffeeDeathAnimation*>(child.get()))
            if (coffee->sheet() == kCoffeeSheetCupDrop) return coffee;
    auto cup = CoffeeDeathAnimation::create(kCoffeeSheetCupDrop);
    addEffect(ex, cup.get());
    return cup.get();
}

WaterPuddleDeathAnimation* preparedPuddle(Ex& ex) {
    if (WaterPuddleDeathAnimation* puddle = childEffect<WaterPuddleDeathAnimation>(ex))
        return puddle;
    auto puddle = WaterPuddleDeathAnimation::create();
    // Uses the same z-order as the idle path, so the pool lies behind the ex whichever way it was
    // made.
    addEffect(ex, puddle.get(), kBehindZ);
    return puddle.get();
}

}  // namespace

WeaponHitEffects& WeaponHitEffects::instance() {
    // Built on first use and kept until the program ends, so the pointer handed to Ex stays valid.
    static WeaponHitEffects effects;
    return effects;
}

void WeaponHitEffects::install() {
    Ex::installEffects(&instance());
    PlayMissAnimation::setFactory([](int weapon) -> engine::RefPtr<Node> {
        // Returning null tells the caller that this weapon has no miss animation.
        if (!Utilities::hasMissAnimation(weapon)) return nullptr;
        return WeaponMissAnimation::create(weapon);
    });
}

// To be called once per idle, since each call adds a new effect. These three stay hidden until
// frame 1 of the hit, when playFrame() looks them up and starts them.
void WeaponHitEffects::prepareIdleEffects(Ex& ex, int weapon) {
    switch (weapon) {
        case kWeaponShark:
            addEffect(ex, SharkDeathAnimation::create().get());
            break;
        case kWeaponCoffeeCup:
            addEffect(ex, CoffeeDeathAnimation::create(kCoffeeSheetCupDrop).get());
            break;
        case kWeaponPiranha:
            addEffect(ex, WaterPuddleDeathAnimation::create().get(), kBehindZ);
            break;
        default:
            break;
    }
}

// Call it once for each frame number, without gaps: a skipped stop frame would leave its emitter
// or update running. The table is handled first, then the steps that need more than an emitter.
void WeaponHitEffects::playFrame(Ex& ex, int weapon, int frame) {
    // The whole table is searched because a weapon can have several rows. The itchy powder bomb
    // starts its second emitter at 31 and stops the smoke at 37, so the two overlap for those
    // frames. Row order matters only between rows of the same weapon and frame.
    for (const EmitterStep& step : kEmitterSteps) {
        if (step.weapon != weapon || step.frame != frame) continue;
        if (step.start)
            startEmitter(ex, step.emitter);
        else
            stopEmitter(ex, step.emitter);
    }
    switch (weapon) {
        case kWeaponAngryCat:
            if (frame == 5) addEffect(ex, AngryCatDeathAnimation::create().get());
            break;
        case kWeaponBomb:
            if (frame == 8) addEffect(ex, BombDeathAnimation::create(deathPart(ex, "torso")).get());
            break;
        case kWeaponCoffeeCup:
            if (frame == 1) preparedCup(ex)->runCupDropAnimation();
            // The spill is a second coffee effect beside the cup, which may still be falling.
            if (frame == 5)
                addEffect(ex, CoffeeDeathAnimation::create(kCoffeeSheetSpill).get(), kBehindZ);
            break;
        case kWeaponFartBomb:
            // The start at 37 puts a new emitter in the slot. The first one was stopped at 31 and
            // removes itself once its particles are gone.
            if (frame == 1 || frame == 37) startEmitter(ex, kExEmitterFartSmoke);
            if (frame == 31) {
                stopEmitter(ex, kExEmitterFartSmoke);
                startEmitter(ex, kExEmitterFart, kBehindZ);
                // The update runs every frame from here until frame 63 takes it off again.
                ex.schedule(&Ex::fartUpdate);
            }
            if (frame == 63) {
                stopEmitter(ex, kExEmitterFart);
                ex.unschedule(&Ex::fartUpdate);
            }
            break;
        case kWeaponLightningBolt:
            if (frame == 10) addEffect(ex, LightningBoltDeathAnimation::create().get());
            break;
        case kWeaponMaceBalloon:
            // The numbers all differ, so a frame flings one gob at most.
            for (int at : kMucusFrames)
                if (frame == at)
                    addEffect(ex, MucusDeathAnimation::create(deathPart(ex, "head")).get(),
                              frame == kMucusBehindFrame ? 0 : kEffectZ);
            break;
        case kWeaponMudPie:
            if (frame == 1)
                addEffect(ex, MudPieDeathAnimation::create(ex.getDeathSkeleton()).get());
            break;
        case kWeaponPiranha: {
            if (frame != 1) break;
            const std::vector<std::string>& names = ex.getPartNames();
            // The place in the name list picks the row in the piranha tables, so the order of the
            // names matters: the third name gets index 2 and is bitten at (-150, 0) from the part,
            // times the scale. The limit keeps the index within the five rows, and fewer names
            // just mean fewer fish. A part that isn't found still gets its fish, counted from the
            // effect's origin.
            for (size_t i = 0; i < names.size() && i < PiranhaDeathAnimation::kCount; ++i)
                addEffect(
                    ex, PiranhaDeathAnimation::create(deathPart(ex, names[i]), static_cast<int>(i))
                            .get());
            preparedPuddle(ex)->runSplashAnimation();
            break;
        }
        case kWeaponShark:
            if (frame == 1) preparedShark(ex)->runSharkAction();
            break;
        case kWeaponUglyPotion:
            if (!ex.isGirl()) break;
            // Only a girl ex gets this far; the update moves her from frame 48 until it is taken
            // off at 53.
            if (frame == kSlideStart) ex.schedule(&Ex::slideUpdate);
            if (frame == kSlideEnd) ex.unschedule(&Ex::slideUpdate);
            break;
        default:
            break;
    }
}

// True means an effect will send the end event, so the caller must not end the hit itself; false
// leaves that to the ex. Answering wrongly would end the hit twice or not at all.
bool WeaponHitEffects::endDeathAnimation(Ex& ex, int weapon) {
    switch (weapon) {
        case kWeaponRottenEgg:
            // This effect is made here, not in playFrame(), because it plays after the skeleton's
            // animation has run out.
            addEffect(ex, RottenEggDeathAnimation::create(deathPart(ex, "head")).get());
            return true;
        case kWeaponBomb:
            // The blast comes at frame 8; an animation cut shorter than that leaves the ex to
            // end the hit.
            return childEffect<BombDeathAnimation>(ex) != nullptr;
        case kWeaponShark: {
            const SharkDeathAnimation* shark = childEffect<SharkDeathAnimation>(ex);
            // A shark that is still waiting sends no event, so finding one isn't enough; it must
            // have begun its drop.
            return shark && shark->hasStruck();
        }
        default:
            return false;
    }
}

// Looks at the weapon as well as the type, so an effect left over from another weapon gives false.
// A new effect with running actions needs a case here, or it won't be counted as pausing with the
// ex.
bool WeaponHitEffects::pausesWithEx(int weapon, Node& child) {
    // Casting a pointer gives null on a mismatch, where casting the reference would throw.
    Node* node = &child;
    switch (weapon) {
        case kWeaponAngryCat:
            return dynamic_cast<AngryCatDeathAnimation*>(node);
        case kWeaponBomb:
            return dynamic_cast<BombDeathAnimation*>(node);
        case kWeaponCoffeeCup:
            return dynamic_cast<CoffeeDeathAnimation*>(node);
        case kWeaponLightningBolt:
            return dynamic_cast<LightningBoltDeathAnimation*>(node);
        case kWeaponMaceBalloon:
            return dynamic_cast<MucusDeathAnimation*>(node);
        case kWeaponMudPie:
            return dynamic_cast<MudPieDeathAnimation*>(node);
        case kWeaponPiranha:
            // This weapon has two kinds of effect on the ex at once, the fish and their pool.
            return dynamic_cast<PiranhaDeathAnimation*>(node) ||
                   dynamic_cast<WaterPuddleDeathAnimation*>(node);
        case kWeaponRottenEgg:
            return dynamic_cast<RottenEggDeathAnimation*>(node);
        case kWeaponShark:
            return dynamic_cast<SharkDeathAnimation*>(node);
        default:
            return false;
    }
}

// Takes away piranhas only and leaves other effects on the ex.
void WeaponHitEffects::resetDeathEffects(Ex& ex, int weapon) {
    (void)weapon;  // piranhas left from an earlier weapon go too
    // Removing a child changes the list being walked, so the fish are gathered first and removed
    // after the loop. The references keep them alive in between.
    std::vector<engine::RefPtr<Node>> piranhas;
    for (const auto& child : ex.getChildren())
        if (auto* piranha = dynamic_cast<PiranhaDeathAnimation*>(child.get())) {
            // Stops the per-frame follow first, as a fish caught in mid-bite still has it
            // scheduled.
            piranha->unschedulePositionUpdate();
            piranhas.emplace_back(piranha);
        }
    for (const auto& piranha : piranhas) piranha->removeFromParent(true);
}
