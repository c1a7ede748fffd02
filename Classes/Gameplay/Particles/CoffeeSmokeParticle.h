#pragma once

#include "engine/particles/ParticleSystem.h"

// The steam of the spilt coffee cup.
class CoffeeSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<CoffeeSmokeParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
