/*
 * Emits, moves and draws textured particles. Each update first adds the particles that are due,
 * then ages all of them, moving the living and removing the dead. Random start values and
 * per-second rates are fixed when a particle is added, so most later setting changes touch only
 * new particles; gravity, position type, texture and blend are read afresh and affect live ones
 * too.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Keeps a bad configuration from reserving unbounded memory.
constexpr int kMaxParticles = 100000;

// Uniform in [-1, 1]: 2^-31 maps the 32-bit range onto [0, 2].
float randomMinus1To1() {
    // For example 0 gives -1 and 2147483648 gives 0; the largest input lands so close to 1 that
    // the float rounds to 1.
    return static_cast<float>(static_cast<double>(random32()) * (1.0 / 2147483648.0) - 1.0);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Color4F clampColor(const Color4F& c) {
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

}  // namespace

RefPtr<ParticleSystem> ParticleSystem::create(int totalParticles) {
    return makeRef<ParticleSystem>(totalParticles);
}

ParticleSystem::ParticleSystem(int totalParticles) {
    setTotalParticles(totalParticles);
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setTotalParticles(int total) {
    if (total < 0 || total > kMaxParticles) {
        ENGINE_LOG_WARN("ParticleSystem: %d particles asked for; using %d", total,
                        std::clamp(total, 0, kMaxParticles));
        total = std::clamp(total, 0, kMaxParticles);
    }
    m_totalParticles = total;
    // Lowering the limit drops the live particles at the end of the list.
    if (getParticleCount() > total) m_particles.resize(static_cast<size_t>(total));
    // Emission stops at the limit, so with this room set aside addParticle does not make the
    // vector reallocate.
    m_particles.reserve(static_cast<size_t>(total));
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_particles.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduled here rather than once at creation: a removal with clean-up unschedules us, and
    // entering a scene again must bring the emitter back to life.
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // The rate test also keeps emitParticles from dividing by zero. While the rate is zero or
    // less, m_elapsed stands still, so the duration does not run out.
    if (m_active && m_emissionRate > 0) emitParticles(dt);
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        // Particles added a moment ago are aged by the full dt as well, so one with a life of 0 is
        // gone before it can be drawn.
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            // Order among particles does not matter; keep removal O(1).
            p = m_particles.back();
            // The index stays put, because the particle moved into this slot has not had its
            // update yet.
            m_particles.pop_back();
        }
    }
    if (!m_active && m_particles.empty() && m_autoRemoveOnFinish && getParent()) {
        // Leaving the parent may release the last other reference, so this one holds the object
        // until the function is done.
        RefPtr<ParticleSystem> keepAlive(this);
        unscheduleUpdate();
        removeFromParent(true);
    }
}

void ParticleSystem::emitParticles(float dt) {
    // An infinite rate (life 0) gives an interval of 0: the emitter fills up at once.
    const float interval = 1 / m_emissionRate;
    // Time spent full is not saved up, so freed slots do not cause a burst to catch up.
    if (!isFull()) m_emitCounter += dt;
    // At 10 per second the interval is 0.1: a dt of 0.25 from an empty counter adds two particles
    // and carries 0.05 over to the next frame.
    while (!isFull() && m_emitCounter > interval) {
        addParticle();
        m_emitCounter -= interval;
    }
    m_elapsed += dt;
    // Checked after emission, so the step that passes the end of the duration still emits for its
    // whole dt.
    if (m_duration != kDurationInfinity && m_duration < m_elapsed) stopSystem();
}

void ParticleSystem::addParticle() {
    Particle p;
    // A life of 1 with a variance of 2 and a draw of -1 would be -1; it becomes 0 and the particle
    // dies in this update.
    p.timeToLive = std::max(0.0f, m_life + m_lifeVar * randomMinus1To1());
    // Braced lists evaluate left to right, which fixes the order of the random draws. Adding,
    // removing or reordering a draw changes what a seeded run produces.
    p.pos = {m_sourcePosition.x + m_posVar.x * randomMinus1To1(),
             m_sourcePosition.y + m_posVar.y * randomMinus1To1()};

    auto vary = [](const Color4F& c, const Color4F& v) {
        return clampColor({c.r + v.r * randomMinus1To1(), c.g + v.g * randomMinus1To1(),
                           c.b + v.b * randomMinus1To1(), c.a + v.a * randomMinus1To1()});
    };
    const Color4F start = vary(m_startColor, m_startColorVar);
    const Color4F end = vary(m_endColor, m_endColorVar);
    // A particle that dies this frame needs no rates; avoid dividing by its zero life.
    const float perSecond = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
    p.color = start;
    // Rates are per second of this particle's own life: red going from 1 to 0 over 2 seconds gets
    // -0.5.
    p.deltaColor = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond,
                    (end.b - start.b) * perSecond, (end.a - start.a) * perSecond};

    const float startSize = std::max(0.0f, m_startSize + m_startSizeVar * randomMinus1To1());
    p.size = startSize;
    // Otherwise deltaSize keeps its default of 0, and no random number is drawn for the end size.
    if (m_endSize != kStartSizeEqualToEndSize) {
        const float endSize = std::max(0.0f, m_endSize + m_endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - startSize) * perSecond;
    }

    const float startSpin = m_startSpin + m_startSpinVar * randomMinus1To1();
    const float endSpin = m_endSpin + m_endSpinVar * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * perSecond;

    // Records the emitter's origin at birth, in world space or in the parent's space. Grouped
    // particles need none, since emittedOrigin does not read it for them.
    if (m_positionType == PositionType::Free)
        p.startPos = convertToWorldSpace(Vec2{});
    else if (m_positionType == PositionType::Relative)
        p.startPos = m_position;

    const float angle = degreesToRadians(m_angle + m_angleVar * randomMinus1To1());
    const float speed = m_speed + m_speedVar * randomMinus1To1();
    p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radialAccel = m_radialAccel + m_radialAccelVar * randomMinus1To1();
    p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * randomMinus1To1();
    m_particles.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    // Radial acceleration pushes away from the emitter's origin, tangential turns around it.
    const Vec2 radial = p.pos.normalized();
    // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
    const Vec2 tangential{-radial.y, radial.x};
    const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_gravity;
    // Velocity changes before position, so the move uses the new velocity: from rest, an
    // acceleration of 10 with dt 0.5 gives a velocity of 5 and a move of 2.5.
    p.dir += accel * dt;
    p.pos += p.dir * dt;
    p.color = clampColor({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                          p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

Vec2 ParticleSystem::drawPosition(const Particle& p) {
    // Fetches the transform on each call; draw fetches it once and shares it among all particles.
    return p.pos + emittedOrigin(p, worldToNodeTransform());
}

Vec2 ParticleSystem::emittedOrigin(const Particle& p, const AffineTransform& worldToNode) const {
    switch (m_positionType) {
        case PositionType::Free:
            // The birthplace is fixed in the world, so it is converted into the emitter's space as
            // it is now.
            return worldToNode.apply(p.startPos);
        case PositionType::Relative:
            // For an emitter born at x 10 and now at 30 this gives -20, which cancels the
            // emitter's own move.
            return p.startPos - m_position;
        case PositionType::Grouped:
            return {};
    }
    return {};
}

void ParticleSystem::setTexture(Texture2D* texture) {
    // Only the plain straight-alpha blend is replaced; additive or custom ones stay. A
    // setBlendFunc made afterwards stands as given.
    if (texture && texture->hasPremultipliedAlpha() &&
        m_blend == BlendFunc::alphaNonPremultiplied())
        m_blend = BlendFunc::alphaPremultiplied();
    m_texture = texture;
}

void ParticleSystem::setTexture(const std::string& file) {
    setTexture(TextureCache::getInstance()->addImage(file));
}

void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        m_blend = BlendFunc::additive();
    } else if (m_blend == BlendFunc::additive()) {
        // Leaving additive picks the blend that suits the texture, not the one set earlier; a
        // blend that was not additive is left alone.
        m_blend = m_texture && m_texture->hasPremultipliedAlpha()
                      ? BlendFunc::alphaPremultiplied()
                      : BlendFunc::alphaNonPremultiplied();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    if (!m_texture || m_particles.empty()) return;
    TexturedQuad quad;
    quad.texture = m_texture.get();
    quad.region = {Vec2{}, m_texture->getContentSizeInPixels()};
    quad.blend = m_blend;
    // A particle lives a moment and spins on: a turn a fraction of a degree off never shows.
    quad.approximateTurn = true;
    const bool premultiplied = m_texture->hasPremultipliedAlpha();
    const AffineTransform worldToNode = worldToNodeTransform();
    for (const Particle& p : m_particles) {
        const float half = p.size / 2;
        // Centred on the origin, so that the spin turns the square about its middle.
        quad.quad = {-half, -half, p.size, p.size};
        Color4F c = p.color;
        // The tint must be premultiplied like the texture: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0,
        // 0.5).
        if (premultiplied) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        quad.color = c.toColor4B();
        // Spin is clockwise in degrees, like a node's rotation.
        const Vec2 at = p.pos + emittedOrigin(p, worldToNode);
        const float angle = degreesToRadians(p.rotation);
        const float cs = std::cos(angle), sn = std::sin(angle);
        const AffineTransform local = AffineTransform::make(cs, -sn, sn, cs, at.x, at.y);
        renderer.drawQuad(quad, local.concat(worldTransform));
    }
}

}  // namespace engine
