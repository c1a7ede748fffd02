#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "helpers/LogCapture.h"
#include "helpers/ScriptedRandom.h"

using namespace engine;

namespace {

// The random value that maps to r in [-1, 1].
uint32_t randomFor(double r) {
    // Maps -1 to 0 and 1 to 4294967295, the full range of 32 bits. For 0 the product is
    // 2147483647.5, which llround takes up to 2147483648.
    return static_cast<uint32_t>(std::llround((r + 1) * 2147483647.5));
}

// A quiet emitter: no motion, no variance, particles that live `life` seconds.
RefPtr<ParticleSystem> makeEmitter(int total, float life, float rate) {
    // Only total, life and rate are set here; a test that needs motion, colour or variance sets it
    // afterwards, before the first update emits anything.
    auto ps = ParticleSystem::create(total);
    ps->setLife(life);
    ps->setEmissionRate(rate);
    return ps;
}

void run(ParticleSystem& ps, float dt, int frames) {
    for (int i = 0; i < frames; ++i) ps.update(dt);
}

class ParticleSystemTest : public testing::Test {
protected:
    // A draw of 0 is the middle of the range and adds no variance, so start values equal their
    // base unless a test scripts something else.
    void SetUp() override { script({randomFor(0)}); }
    void TearDown() override {
        m_random.reset();
        Director::getInstance()->reset();
    }
    // Every random draw from now on takes the next of `values`, cycling.
    void script(std::vector<uint32_t> values) {
        // Assigning directly would build the new script before destroying the old one; resetting
        // first keeps two from existing at once.
        m_random.reset();
        m_random = std::make_unique<ScriptedRandom>(std::move(values));
    }

    std::unique_ptr<ScriptedRandom> m_random;
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsTotal) {
    struct Case {
        int total;
        float life;
        float rate;
        float dt;
        int frames;
        int expected;
    };
    // At rate 10 a particle is due per 0.1 s. In the first case a step of 0.35 is used up as 0.25,
    // 0.15, 0.05, which gives three particles and leaves a remainder for the next frame.
    const std::vector<Case> cases = {
        {100, 100, 10, 0.35f, 1, 3},
        {100, 100, 10, 0.1f, 10, 9},  // the counter must pass an interval, not reach it
        {100, 100, 10, 0.101f, 10, 10},
        {2, 100, 10, 1.0f, 1, 2},      // capped by the total
        {100, 0.5f, 10, 0.1f, 20, 5},  // steady state: rate x life
        {5, 100, 0, 1.0f, 3, 0},       // no rate, no particles
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "total " << c.total << " rate " << c.rate << " dt "
                                        << c.dt << " x" << c.frames);
        auto ps = makeEmitter(c.total, c.life, c.rate);
        run(*ps, c.dt, c.frames);
        EXPECT_EQ(ps->getParticleCount(), c.expected);
    }
}

TEST_F(ParticleSystemTest, LifeZeroEmitsEverythingAtOnceAndRefills) {
    // total / life with a life of 0: an infinite rate, as the game's emitters configure it.
    auto ps = makeEmitter(30, 1, 30 / 0.0f);
    // The interval between particles is 0 at an infinite rate, so the total is what ends the
    // emission in this frame.
    ps->update(1 / 60.0f);
    EXPECT_EQ(ps->getParticleCount(), 30);
    ps->update(0.5f);
    EXPECT_EQ(ps->getParticleCount(), 30);
    // The ages are 1/60 + 0.5 + 0.5, just past the life of 1. Emission ran earlier in this same
    // update, while the emitter was still full, so the count drops to 0 until the next one.
    ps->update(0.5f);  // all reach their life together
    EXPECT_EQ(ps->getParticleCount(), 0);
    ps->update(1 / 60.0f);  // and are replaced at once
    EXPECT_EQ(ps->getParticleCount(), 30);

    // Unlike stopSystem(), a reset drops the live particles at once and leaves the emitter
    // running.
    ps->resetSystem();
    EXPECT_EQ(ps->getParticleCount(), 0);
    ps->update(1 / 60.0f);
    EXPECT_EQ(ps->getParticleCount(), 30);
}

TEST_F(ParticleSystemTest, StopLetsLiveParticlesFinish) {
    auto ps = makeEmitter(10, 1.0f, 10);
    // Two particles per frame; a particle ages in the frame it is emitted in.
    run(*ps, 0.22f, 2);
    ASSERT_EQ(ps->getParticleCount(), 4);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    ps->update(0.5f);  // ages 0.94 and 0.72: none emitted, none dead
    EXPECT_EQ(ps->getParticleCount(), 4);
    ps->update(0.1f);  // the older pair reaches its life
    EXPECT_EQ(ps->getParticleCount(), 2);
    // The younger pair goes from 0.82 to 1.02 and passes its life as well.
    ps->update(0.2f);
    EXPECT_EQ(ps->getParticleCount(), 0);
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    ps->update(0.22f);
    EXPECT_EQ(ps->getParticleCount(), 2);
}

TEST_F(ParticleSystemTest, FiniteDurationStopsEmission) {
    auto ps = makeEmitter(100, 10, 10);
    ps->setDuration(0.5f);
    // 0.4 s have run, still short of the 0.5 s duration; the next step takes it to 0.6 and ends
    // the emission.
    run(*ps, 0.2f, 2);
    EXPECT_TRUE(ps->isActive());
    ps->update(0.2f);
    EXPECT_FALSE(ps->isActive());
    const int count = ps->getParticleCount();
    // Particles live 10 s and the total is 100, so neither deaths nor the cap can explain a steady
    // count: emission has really stopped.
    run(*ps, 0.2f, 3);
    EXPECT_EQ(ps->getParticleCount(), count);
}

TEST_F(ParticleSystemTest, AutoRemoveTakesTheFinishedEmitterOffItsParent) {
    auto parent = Node::create();
    auto ps = makeEmitter(5, 0.5f, 100);
    ps->setAutoRemoveOnFinish(true);
    parent->addChild(ps);
    ps->update(0.1f);
    ps->stopSystem();
    // The particles are 0.4 s old and live 0.5 s, so the stopped emitter must stay attached until
    // they are gone. The next step takes them to 0.7 and it leaves its parent.
    ps->update(0.3f);
    EXPECT_EQ(ps->getParent(), parent.get());
    ps->update(0.3f);
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, StartValuesUseTheirVariance) {
    auto ps = makeEmitter(1, 2, 1000);
    ps->setLifeVar(1);
    ps->setSourcePosition({10, 20});
    ps->setPosVar({4, 6});
    ps->setStartSize(10);
    ps->setStartSizeVar(3);
    // This marker makes the end size follow the start size, variance included, so the size change
    // per second is exactly 0.
    ps->setEndSize(ParticleSystem::kStartSizeEqualToEndSize);
    ps->setStartSpin(30);
    ps->setStartSpinVar(5);
    ps->setEndSpin(30);
    ps->setEndSpinVar(5);
    ps->setStartColor({0.5f, 0.5f, 0.5f, 0.5f});
    ps->setStartColorVar({0.1f, 0.2f, 0.3f, 0.9f});  // alpha clamps at 1
    ps->setEndColor({0.5f, 0.5f, 0.5f, 0.5f});
    ps->setEndColorVar({0.1f, 0.2f, 0.3f, 0.9f});
    // From here each draw is 1, so every start value is its base plus the whole variance: x is 10
    // + 4, size 10 + 3, rotation 30 + 5. Alpha would be 0.5 + 0.9 = 1.4 and is clamped to 1.
    script({randomFor(1)});
    ps->update(0.01f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    const auto& p = ps->getParticles()[0];
    // Life is 2 + 1 = 3, less the 0.01 s the particle already ages in the update that emits it.
    EXPECT_NEAR(p.timeToLive, 2.99f, 1e-4);
    EXPECT_NEAR(p.pos.x, 14, 1e-4);
    EXPECT_NEAR(p.pos.y, 26, 1e-4);
    EXPECT_NEAR(p.size, 13, 1e-4);
    EXPECT_EQ(p.deltaSize, 0);
    EXPECT_NEAR(p.rotation, 35, 1e-4);
    EXPECT_NEAR(p.color.r, 0.6f, 1e-4);
    EXPECT_NEAR(p.color.b, 0.8f, 1e-4);
    EXPECT_EQ(p.color.a, 1);
}

TEST_F(ParticleSystemTest, MotionAndAppearanceFollowTheirParameters) {
    struct Case {
        const char* name;
        float angle, speed;
        Vec2 gravity;
        float radial, tangential;
        Vec2 source;
        Vec2 expectedPos;  // after two steps of 0.5 s
    };
    // Velocity changes before position in each step. For radial 4 from (1, 0), the speed goes to 2
    // and x to 2, then the speed to 4 and x to 4. With the order reversed the gravity case would
    // end at -1 instead of -3.
    const std::vector<Case> cases = {
        {"at rest", 0, 0, {}, 0, 0, {5, 5}, {5, 5}},
        {"speed along the angle", 90, 10, {}, 0, 0, {}, {0, 10}},
        {"gravity", 0, 0, {0, -4}, 0, 0, {}, {0, -3}},  // v: -2, -4; x: -1, -3
        {"radial pushes away from the origin", 0, 0, {}, 4, 0, {1, 0}, {4, 0}},
        // (1, 1) after one step; then the push has turned 45 degrees with the particle.
        {"tangential turns counter-clockwise", 0, 0, {}, 0, 4, {1, 0}, {0.29289f, 2.70711f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ps = makeEmitter(1, 10, 1000);
        ps->setAngle(c.angle);
        ps->setSpeed(c.speed);
        ps->setGravity(c.gravity);
        ps->setRadialAccel(c.radial);
        ps->setTangentialAccel(c.tangential);
        ps->setSourcePosition(c.source);
        run(*ps, 0.5f, 2);  // emitted and moved in the first step
        ASSERT_EQ(ps->getParticleCount(), 1);
        const Vec2 pos = ps->getParticles()[0].pos;
        EXPECT_NEAR(pos.x, c.expectedPos.x, 1e-3);
        EXPECT_NEAR(pos.y, c.expectedPos.y, 1e-3);
    }

    auto ps = makeEmitter(1, 2, 1000);
    ps->setStartSize(10);
    ps->setEndSize(30);
    ps->setStartSpin(0);
    ps->setEndSpin(90);
    ps->setStartColor({1, 1, 1, 1});
    ps->setEndColor({0, 0.5f, 1, 0});
    // One second is half the life of 2, and the particle ages through all of it in the update that
    // emits it, so each value is halfway between start and end.
    ps->update(1);
    const auto& p = ps->getParticles()[0];
    EXPECT_NEAR(p.size, 20, 1e-4);
    EXPECT_NEAR(p.rotation, 45, 1e-4);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.g, 0.75f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow) {
    struct Case {
        ParticleSystem::PositionType type;
        Vec2 expectedWorld;  // emitted at world (100, 0); then emitter +50 x, parent +30 y
    };
    const std::vector<Case> cases = {
        {ParticleSystem::PositionType::Free, {100, 0}},
        {ParticleSystem::PositionType::Relative, {100, 30}},
        {ParticleSystem::PositionType::Grouped, {150, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto parent = Node::create();
        auto ps = makeEmitter(1, 10, 1000);
        ps->setPositionType(c.type);
        parent->addChild(ps);
        ps->setPosition(100, 0);
        ps->update(0.01f);
        ASSERT_EQ(ps->getParticleCount(), 1);
        // Emitter and parent move after the emission with no update in between, so the differences
        // come from drawPosition() alone.
        ps->setPosition(150, 0);
        parent->setPosition(0, 30);
        // drawPosition() answers in the emitter's own space, so for Free it has to cancel out both
        // moves for the world position to stay at (100, 0).
        const Vec2 world = ps->convertToWorldSpace(ps->drawPosition(ps->getParticles()[0]));
        EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-3);
        EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-3);
    }
}

namespace {

// A white square picture for particles.
RefPtr<Texture2D> whiteTexture(bool premultiplied = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    // Opaque white leaves the particle's tint unchanged when multiplied, so the pixels below show
    // the particle colour itself.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return Texture2D::createWithSurface(s, premultiplied);
}

}  // namespace

TEST_F(ParticleSystemTest, DrawsEachParticleAsATintedSquareWithItsBlend) {
    auto renderer = SdlRenderer::createHeadless(64, 64);
    auto parent = Node::create();
    auto ps = makeEmitter(1, 10, 1000);
    ps->setTexture(whiteTexture().get());
    ps->setStartSize(10);
    ps->setEndSize(10);
    ps->setStartColor({1, 0, 0, 1});
    ps->setEndColor({1, 0, 0, 1});
    parent->addChild(ps);
    ps->setPosition(20, 20);
    ps->update(0.01f);
    auto drawn = [&](int x, int y) {
        renderer->beginFrame({128, 128, 128, 255});
        parent->visit(*renderer, AffineTransform::identity());
        renderer->endFrame();
        return renderer->readPixel(x, y);
    };
    EXPECT_EQ(ps->getBlendFunc(), (BlendFunc{770, 771}));
    EXPECT_EQ(drawn(20, 20), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(drawn(24, 16), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(drawn(26, 20), (Color4B{128, 128, 128, 255}));
    ps->setBlendAdditive(true);
    EXPECT_EQ(ps->getBlendFunc(), (BlendFunc{770, 1}));
    EXPECT_EQ(drawn(20, 20), (Color4B{255, 128, 128, 255}));
    ps->setBlendAdditive(false);

    // Free: moving the emitter leaves the particle where it was emitted.
    ps->setPosition(40, 40);
    EXPECT_EQ(drawn(20, 20), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(drawn(40, 40), (Color4B{128, 128, 128, 255}));
    ps->setPositionType(ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(drawn(40, 40), (Color4B{255, 0, 0, 255}));

    // A premultiplied texture turns the straight-alpha blend into the premultiplied pair.
    ps->setTexture(whiteTexture(true).get());
    EXPECT_EQ(ps->getBlendFunc(), (BlendFunc{1, 771}));
    ps->setBlendAdditive(true);
    ps->setBlendAdditive(false);
    EXPECT_EQ(ps->getBlendFunc(), (BlendFunc{1, 771}));
}

TEST_F(ParticleSystemTest, TakesItsTextureFromTheCache) {
    LogCapture log;
    auto ps = makeEmitter(1, 10, 1000);
    ps->setTexture("particles/no-such-picture.png");
    EXPECT_EQ(ps->getTexture(), nullptr);
    EXPECT_GE(log.countContaining("no-such-picture.png"), 1u);
    auto renderer = SdlRenderer::createHeadless(8, 8);
    // One live particle is needed here, or the draw would have nothing to try without a texture.
    ps->update(0.01f);
    ps->visit(*renderer, AffineTransform::identity());  // nothing to draw, and no crash
}
