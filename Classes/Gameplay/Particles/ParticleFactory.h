#pragma once

#include "engine/particles/ParticleSystem.h"

// The game's emitters by number, as the hit effects and the thrower ask for them.
enum ParticleType {
    kParticleHeart = 0,
    kParticleItchyBomb = 1,
    kParticleItchyBombSmoke = 2,
    kParticleFireArrow = 3,
    kParticleFart = 4,
    kParticleFartSmoke = 5,
    kParticleRottenEgg = 6,
    kParticleMaceBalloonSmoke = 7,
    kParticleUglyBomb = 8,
    kParticleGuiltBombSmoke = 9,
    kParticleCoffeeSmoke = 10,
    kParticleFlamethrower = 11,
};
inline constexpr int kParticleTypeCount = 12;

class ParticleFactory {
public:
    // A new emitter of that kind, emitting; null (logged) for a number outside the list.
    static engine::RefPtr<engine::ParticleSystem> createParticle(int id);
};
