#pragma once

#include "engine/particles/ParticleSystem.h"

// The hearts that rise from the ex hit by the change of heart.
class HeartParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<HeartParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
