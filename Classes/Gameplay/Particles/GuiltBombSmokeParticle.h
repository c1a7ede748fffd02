/*
 * An emitter type that adds a preset create() to the engine's particle system.
 */
#pragma once

#include "engine/particles/ParticleSystem.h"

// The tear gas cloud.
class GuiltBombSmokeParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<GuiltBombSmokeParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
