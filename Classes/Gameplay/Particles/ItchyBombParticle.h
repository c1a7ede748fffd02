#pragma once

#include "engine/particles/ParticleSystem.h"

// The itching powder raining down from the itchy powder bomb.
class ItchyBombParticle : public engine::ParticleSystem {
public:
    static engine::RefPtr<ItchyBombParticle> create();

    using engine::ParticleSystem::ParticleSystem;
};
