#pragma once

#include "engine/particles/ParticleSystem.h"

// The flames on the ex after the fire arrow or the flamethrower.
class FireArrowParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FireArrowParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
