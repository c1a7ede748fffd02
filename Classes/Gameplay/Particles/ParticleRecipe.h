#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlendFunc.h"

// Every number one of the game's emitters is made of. Each emitter class keeps its own recipe
// beside its create(), so tuning an effect touches one file. Spins left at 0 are the engine's
// "no spin"; a variance is the value's spread either side.
struct ParticleRecipe {
    int total = 0;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;  // degrees, counter-clockwise from the right
    float speed = 0, speedVar = 0;
    engine::Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    engine::Vec2 sourcePosition;
    engine::Vec2 posVar;

    const char* texture = "";
    float startSize = 0, startSizeVar = 0;
    float endSize = 0, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0;
    float endSpin = 0, endSpinVar = 0;
    engine::Color4F startColor, startColorVar{0, 0, 0, 0};
    engine::Color4F endColor, endColorVar{0, 0, 0, 0};
    engine::BlendFunc blend;
};

// The settings all the game's emitters share (gravity mode, endless, free particles, a rate that
// keeps `total` particles alive over one life) plus the recipe's own numbers.
void applyParticleRecipe(engine::ParticleSystem& emitter, const ParticleRecipe& recipe);

template <class Emitter>
engine::RefPtr<Emitter> createFromRecipe(const ParticleRecipe& recipe) {
    auto emitter = engine::makeRef<Emitter>(recipe.total);
    applyParticleRecipe(*emitter, recipe);
    return emitter;
}
