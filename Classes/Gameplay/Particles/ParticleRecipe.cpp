#include "Gameplay/Particles/ParticleRecipe.h"

#include <limits>

namespace {

// total / life; a life of 0 gives an endless rate, so the whole count comes out in the first
// frame and every dead particle is replaced at once.
float emissionRateFor(int total, float life) {
    if (life > 0) return static_cast<float>(total) / life;
    return std::numeric_limits<float>::infinity();
}

}  // namespace

void applyParticleRecipe(engine::ParticleSystem& emitter, const ParticleRecipe& r) {
    using engine::ParticleSystem;
    emitter.setLife(r.life);
    emitter.setLifeVar(r.lifeVar);
    emitter.setStartSize(r.startSize);
    emitter.setStartSizeVar(r.startSizeVar);
    emitter.setEndSize(r.endSize);
    emitter.setEndSizeVar(r.endSizeVar);
    emitter.setAngle(r.angle);
    emitter.setAngleVar(r.angleVar);

    emitter.setEmitterMode(ParticleSystem::EmitterMode::Gravity);
    emitter.setDuration(ParticleSystem::kDurationInfinity);
    emitter.setSpeed(r.speed);
    emitter.setSpeedVar(r.speedVar);
    emitter.setGravity(r.gravity);
    emitter.setRadialAccel(r.radialAccel);
    emitter.setRadialAccelVar(r.radialAccelVar);
    emitter.setTangentialAccel(r.tangentialAccel);
    emitter.setTangentialAccelVar(r.tangentialAccelVar);

    emitter.setSourcePosition(r.sourcePosition);
    emitter.setPosVar(r.posVar);
    emitter.setEmissionRate(emissionRateFor(r.total, r.life));

    // Additive off first: the engine reads (770, 1) as its additive blend, and switching
    // additive off afterwards would put the normal blend back over the recipe's glow.
    emitter.setBlendAdditive(false);
    emitter.setBlendFunc(r.blend);

    emitter.setStartSpin(r.startSpin);
    emitter.setStartSpinVar(r.startSpinVar);
    emitter.setEndSpin(r.endSpin);
    emitter.setEndSpinVar(r.endSpinVar);
    emitter.setStartColor(r.startColor);
    emitter.setStartColorVar(r.startColorVar);
    emitter.setEndColor(r.endColor);
    emitter.setEndColorVar(r.endColorVar);

    emitter.setTexture(r.texture);
    emitter.setPositionType(ParticleSystem::PositionType::Free);
}
