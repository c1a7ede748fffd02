/*
 * Turns an effect number into a ready emitter by handing the call to the matching class's
 * create(). It keeps no state, so two calls with the same number give two separate emitters.
 */
#include "ParticleFactory.h"

#include "CoffeeSmokeParticle.h"
#include "FartParticle.h"
#include "FartSmokeParticle.h"
#include "FireArrowParticle.h"
#include "FlamethrowerParticle.h"
#include "GuiltBombSmokeParticle.h"
#include "HeartParticle.h"
#include "ItchyBombParticle.h"
#include "ItchyBombSmokeParticle.h"
#include "MaceBalloonSmokeParticle.h"
#include "RottenEggParticle.h"
#include "UglyBombParticle.h"
#include "engine/base/Log.h"

// The result is held by its base type, so callers work with any effect without knowing its class.
// The switch is on a plain int and has a default, so the compiler does not point out a kind that
// lacks a case; a new effect needs its own case here.
engine::RefPtr<engine::ParticleSystem> ParticleFactory::createParticle(int id) {
    switch (id) {
        case kParticleHeart:
            return HeartParticle::create();
        case kParticleItchyBomb:
            return ItchyBombParticle::create();
        case kParticleItchyBombSmoke:
            return ItchyBombSmokeParticle::create();
        case kParticleFireArrow:
            return FireArrowParticle::create();
        case kParticleFart:
            return FartParticle::create();
        case kParticleFartSmoke:
            return FartSmokeParticle::create();
        case kParticleRottenEgg:
            return RottenEggParticle::create();
        case kParticleMaceBalloonSmoke:
            return MaceBalloonSmokeParticle::create();
        case kParticleUglyBomb:
            return UglyBombParticle::create();
        case kParticleGuiltBombSmoke:
            return GuiltBombSmokeParticle::create();
        case kParticleCoffeeSmoke:
            return CoffeeSmokeParticle::create();
        case kParticleFlamethrower:
            return FlamethrowerParticle::create();
        // An unknown number is logged and yields null, so callers must test the result before
        // using it.
        default:
            ENGINE_LOG_WARN("Debug: no particle effect %d", id);
            return nullptr;
    }
}
