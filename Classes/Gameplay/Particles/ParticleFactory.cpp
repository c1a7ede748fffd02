/*
 * Maps the numbers of ParticleType to the emitter classes, each of which builds itself from its
 * own recipe. The choice of effect is made here alone, so the code that asks for one needs only
 * its number.
 */
#include "Gameplay/Particles/ParticleFactory.h"

#include "Gameplay/Particles/CoffeeSmokeParticle.h"
#include "Gameplay/Particles/FartParticle.h"
#include "Gameplay/Particles/FartSmokeParticle.h"
#include "Gameplay/Particles/FireArrowParticle.h"
#include "Gameplay/Particles/FlamethrowerParticle.h"
#include "Gameplay/Particles/GuiltBombSmokeParticle.h"
#include "Gameplay/Particles/HeartParticle.h"
#include "Gameplay/Particles/ItchyBombParticle.h"
#include "Gameplay/Particles/ItchyBombSmokeParticle.h"
#include "Gameplay/Particles/MaceBalloonSmokeParticle.h"
#include "Gameplay/Particles/RottenEggParticle.h"
#include "Gameplay/Particles/UglyBombParticle.h"
#include "engine/base/Log.h"

// Takes an int, not a ParticleType, so any value can arrive: 0 to 11 give an emitter, while -1 or
// 12 falls through to the default. A new kind needs its enum value, its case here and a higher
// kParticleTypeCount; a forgotten case shows up only as a warning in the log at run time.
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
        default:
            ENGINE_LOG_WARN("Debug: no particle effect %d", id);
            // Null means no effect exists for the number, so the caller has to check before adding
            // the emitter to a scene.
            return nullptr;
    }
}
