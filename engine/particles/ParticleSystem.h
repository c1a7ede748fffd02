#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// A quad particle emitter in gravity mode: every particle is a textured square that moves under
// gravity plus radial and tangential acceleration, and changes size, spin and colour linearly
// over its life. Every start value has a variance: the value used is value + variance * r with
// r uniform in [-1, 1], drawn from the engine's random source (so a seeded run, or a test
// that scripts the source, gets the same particles every time).
class ParticleSystem : public Node {
public:
    enum class EmitterMode { Gravity = 0 };
    enum class PositionType {
        Free,      // emitted particles stay where they are in the world when the emitter moves
        Relative,  // they follow the emitter's parent but not the emitter's own position
        Grouped,   // they move with the emitter
    };
    static constexpr float kDurationInfinity = -1;
    // An end size of -1 keeps every particle at its start size.
    static constexpr float kStartSizeEqualToEndSize = -1;

    // Room for `totalParticles` live particles at once.
    [[nodiscard]] static RefPtr<ParticleSystem> create(int totalParticles);
    explicit ParticleSystem(int totalParticles);
    ~ParticleSystem() override;

    // --- life cycle ---
    void stopSystem();   // no more emission; live particles finish their lives
    void resetSystem();  // drops live particles and starts emitting afresh
    bool isActive() const { return m_active; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    bool isFull() const { return getParticleCount() >= m_totalParticles; }
    // Removes the emitter from its parent once it is stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool on) { m_autoRemoveOnFinish = on; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    // --- emission ---
    void setTotalParticles(int total);
    int getTotalParticles() const { return m_totalParticles; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setEmitterMode(EmitterMode mode) { m_emitterMode = mode; }
    EmitterMode getEmitterMode() const { return m_emitterMode; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    void setSourcePosition(const Vec2& p) { m_sourcePosition = p; }
    const Vec2& getSourcePosition() const { return m_sourcePosition; }
    void setPosVar(const Vec2& v) { m_posVar = v; }
    const Vec2& getPosVar() const { return m_posVar; }

    // --- motion ---
    void setLife(float s) { m_life = s; }
    float getLife() const { return m_life; }
    void setLifeVar(float s) { m_lifeVar = s; }
    float getLifeVar() const { return m_lifeVar; }
    void setAngle(float degrees) { m_angle = degrees; }  // 0 right, counter-clockwise
    float getAngle() const { return m_angle; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    float getAngleVar() const { return m_angleVar; }
    void setSpeed(float s) { m_speed = s; }
    float getSpeed() const { return m_speed; }
    void setSpeedVar(float s) { m_speedVar = s; }
    float getSpeedVar() const { return m_speedVar; }
    void setGravity(const Vec2& g) { m_gravity = g; }
    const Vec2& getGravity() const { return m_gravity; }
    void setRadialAccel(float a) { m_radialAccel = a; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccelVar(float a) { m_radialAccelVar = a; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    void setTangentialAccel(float a) { m_tangentialAccel = a; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccelVar(float a) { m_tangentialAccelVar = a; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }

    // --- appearance ---
    void setStartSize(float s) { m_startSize = s; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float s) { m_startSizeVar = s; }
    float getStartSizeVar() const { return m_startSizeVar; }
    void setEndSize(float s) { m_endSize = s; }
    float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float s) { m_endSizeVar = s; }
    float getEndSizeVar() const { return m_endSizeVar; }
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpinVar(float degrees) { m_startSpinVar = degrees; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpinVar(float degrees) { m_endSpinVar = degrees; }
    float getEndSpinVar() const { return m_endSpinVar; }
    void setStartColor(const Color4F& c) { m_startColor = c; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color4F& c) { m_startColorVar = c; }
    const Color4F& getStartColorVar() const { return m_startColorVar; }
    void setEndColor(const Color4F& c) { m_endColor = c; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setEndColorVar(const Color4F& c) { m_endColorVar = c; }
    const Color4F& getEndColorVar() const { return m_endColorVar; }

    // --- drawing ---
    // Every particle shows the whole texture, tinted by its colour. A texture with
    // premultiplied alpha switches a straight-alpha blend to the premultiplied one.
    void setTexture(Texture2D* texture);
    // The texture of a picture file, through the texture cache; a missing file (logged by the
    // cache) leaves the particles undrawn.
    void setTexture(const std::string& file);
    Texture2D* getTexture() const { return m_texture.get(); }
    // (770, 771) normal, (770, 1) additive glow, (1, 771) premultiplied.
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return m_blend == BlendFunc::additive(); }

    // One live particle, in the emitter's space relative to the position it was emitted from.
    struct Particle {
        Vec2 pos;
        Vec2 startPos;  // emitter origin when emitted: world space (free) or parent space
        Vec2 dir;
        float radialAccel = 0;
        float tangentialAccel = 0;
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float timeToLive = 0;
    };
    const std::vector<Particle>& getParticles() const { return m_particles; }
    // Where a live particle is drawn, in the emitter's own space.
    Vec2 drawPosition(const Particle& p);

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

private:
    void emitParticles(float dt);
    void addParticle();
    void advance(Particle& p, float dt) const;
    // Where the emitter's origin was when `p` was emitted, in the emitter's space now.
    Vec2 emittedOrigin(const Particle& p, const AffineTransform& worldToNode) const;

    std::vector<Particle> m_particles;
    int m_totalParticles = 0;
    float m_emissionRate = 0;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    float m_duration = kDurationInfinity;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
    EmitterMode m_emitterMode = EmitterMode::Gravity;
    PositionType m_positionType = PositionType::Free;
    Vec2 m_sourcePosition;
    Vec2 m_posVar;

    float m_life = 0, m_lifeVar = 0;
    float m_angle = 0, m_angleVar = 0;
    float m_speed = 0, m_speedVar = 0;
    Vec2 m_gravity;
    float m_radialAccel = 0, m_radialAccelVar = 0;
    float m_tangentialAccel = 0, m_tangentialAccelVar = 0;

    float m_startSize = 0, m_startSizeVar = 0;
    float m_endSize = 0, m_endSizeVar = 0;
    float m_startSpin = 0, m_startSpinVar = 0;
    float m_endSpin = 0, m_endSpinVar = 0;
    Color4F m_startColor, m_startColorVar{0, 0, 0, 0};
    Color4F m_endColor, m_endColorVar{0, 0, 0, 0};

    RefPtr<Texture2D> m_texture;
    BlendFunc m_blend;
};

}  // namespace engine
