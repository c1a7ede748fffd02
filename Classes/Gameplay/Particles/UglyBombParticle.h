#pragma once

#include "engine/particles/ParticleSystem.h"

// The fumes of the ugly potion.
class UglyBombParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<UglyBombParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
