#pragma once

#include "engine/particles/ParticleSystem.h"

// The spray cloud of the burst mace balloon.
class MaceBalloonSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<MaceBalloonSmokeParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
