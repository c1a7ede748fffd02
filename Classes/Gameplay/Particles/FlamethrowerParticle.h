#pragma once

#include "engine/particles/ParticleSystem.h"

// The flame the thrower's flamethrower spits.
class FlamethrowerParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<FlamethrowerParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
