#pragma once

#include "engine/particles/ParticleSystem.h"

// The powder cloud around the ex after the itchy powder bomb.
class ItchyBombSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<ItchyBombSmokeParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
