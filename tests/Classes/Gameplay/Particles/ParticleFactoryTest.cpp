/*
 * Checks the factory that turns an effect number into a running particle emitter. The first test
 * compares each number's class and main settings with figures written out here, while a later one
 * compares every emitter with the recipe of its own class. The remaining tests cover numbers
 * without an effect and the burst behaviour of emitters whose life is zero. The emitters are
 * mostly built without their pictures, so the fixture captures the log, and it resets the shared
 * director when a test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "Gameplay/Particles/CoffeeSmokeParticle.h"
#include "Gameplay/Particles/FartParticle.h"
#include "Gameplay/Particles/FartSmokeParticle.h"
#include "Gameplay/Particles/FireArrowParticle.h"
#include "Gameplay/Particles/FlamethrowerParticle.h"
#include "Gameplay/Particles/GuiltBombSmokeParticle.h"
#include "Gameplay/Particles/HeartParticle.h"
#include "Gameplay/Particles/ItchyBombParticle.h"
#include "Gameplay/Particles/ItchyBombSmokeParticle.h"
#include "Gameplay/Particles/MaceBalloonSmokeParticle.h"
#include "Gameplay/Particles/ParticleFactory.h"
#include "Gameplay/Particles/ParticleRecipe.h"
#include "Gameplay/Particles/RottenEggParticle.h"
#include "Gameplay/Particles/UglyBombParticle.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "helpers/LogCapture.h"
#include "helpers/ScriptedRandom.h"
#include "helpers/TempResources.h"

using engine::BlendFunc;
using engine::ParticleSystem;

namespace {

// The cast gives null for an emitter of another class, and also for a null pointer, so both count
// as a mismatch. Each instantiation is a plain function that fits the isClass slot of the table
// below.
template <class T>
bool is(ParticleSystem* p) {
    return dynamic_cast<T*>(p) != nullptr;
}

// The background keeps its full strength and the particle's alpha-weighted colour is added to it,
// so overlapping particles grow brighter.
constexpr BlendFunc kGlow{BlendFunc::kSrcAlpha, BlendFunc::kOne};
// The particle covers the background in proportion to its alpha.
constexpr BlendFunc kNormal{BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha};
// The source factor is one because the colour is expected to be multiplied by its alpha already;
// weighting it again would darken soft edges.
constexpr BlendFunc kPremultiplied{BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha};

// Gives each test a fresh log capture, which lets a test count messages without seeing those of
// the test before.
class ParticleFactoryTest : public testing::Test {
protected:
    // The director is a singleton that outlives the test, so whatever a test left in it would
    // otherwise reach the next one.
    ~ParticleFactoryTest() override { engine::Director::getInstance()->reset(); }
    // The particle pictures are art the tests do without: their absence is only logged.
    LogCapture log;
};

}  // namespace

// Builds each effect by its number and checks both what differs between them and what they share:
// gravity mode, endless duration, free positions and being active from the start.
TEST_F(ParticleFactoryTest, EveryNumberBuildsItsEmitterWithTheSharedSettings) {
    struct Case {
        int id;
        std::function<bool(ParticleSystem*)> isClass;
        int total;
        float life;
        BlendFunc blend;
    };
    // The figures are literals on purpose: a changed recipe fails here, whereas the recipe
    // comparison further down would simply follow the change. A new effect needs a row in both
    // tables.
    const std::vector<Case> cases = {
        {kParticleHeart, is<HeartParticle>, 15, 0.128f, kGlow},
        {kParticleItchyBomb, is<ItchyBombParticle>, 70, 4.006f, kPremultiplied},
        {kParticleItchyBombSmoke, is<ItchyBombSmokeParticle>, 10, 0, kNormal},
        {kParticleFireArrow, is<FireArrowParticle>, 30, 0, kNormal},
        {kParticleFart, is<FartParticle>, 20, 1.6f, kGlow},
        {kParticleFartSmoke, is<FartSmokeParticle>, 10, 0.1f, kNormal},
        {kParticleRottenEgg, is<RottenEggParticle>, 13, 1, kNormal},
        {kParticleMaceBalloonSmoke, is<MaceBalloonSmokeParticle>, 50, 0.1f, kNormal},
        {kParticleUglyBomb, is<UglyBombParticle>, 20, 0, kNormal},
        {kParticleGuiltBombSmoke, is<GuiltBombSmokeParticle>, 5, 0.1f, kNormal},
        {kParticleCoffeeSmoke, is<CoffeeSmokeParticle>, 40, 0.342f, kNormal},
        {kParticleFlamethrower, is<FlamethrowerParticle>, 500, 2, kNormal},
    };
    for (const Case& c : cases) {
        // Names the effect number in any failure below, since all rows run through the same lines.
        SCOPED_TRACE(c.id);
        auto emitter = ParticleFactory::createParticle(c.id);
        // A missing emitter ends the whole test here, because the next lines dereference it.
        ASSERT_TRUE(emitter);
        EXPECT_TRUE(c.isClass(emitter.get()));
        EXPECT_EQ(emitter->getTotalParticles(), c.total);
        EXPECT_FLOAT_EQ(emitter->getLife(), c.life);
        // The expected rate keeps the emitter full: as many particles are born per second as die.
        // The flamethrower gives 500 / 2 = 250 and the heart 15 / 0.128, about 117. A life of 0
        // has no finite rate, so infinity is expected, and two equal infinities pass the float
        // comparison.
        const float rate = c.life > 0 ? c.total / c.life : std::numeric_limits<float>::infinity();
        EXPECT_FLOAT_EQ(emitter->getEmissionRate(), rate);
        // The glow blends are the recipe's, not undone by switching additive blending off.
        EXPECT_EQ(emitter->getBlendFunc(), c.blend);
        EXPECT_EQ(emitter->getEmitterMode(), ParticleSystem::EmitterMode::Gravity);
        EXPECT_EQ(emitter->getDuration(), ParticleSystem::kDurationInfinity);
        EXPECT_EQ(emitter->getPositionType(), ParticleSystem::PositionType::Free);
        EXPECT_TRUE(emitter->isActive());
    }
}

// The two numbers lie on either side of the list, 12 just past its end and -1 below its start.
// Both must give an empty pointer and not the nearest effect.
TEST_F(ParticleFactoryTest, NumbersOutsideTheListGiveNothing) {
    for (int id : {12, -1}) {
        EXPECT_FALSE(ParticleFactory::createParticle(id)) << id;
    }
    // Two refused numbers must leave two messages, so each refusal is logged once.
    EXPECT_EQ(log.countContaining("no particle effect"), 2u);
}

// Each emitter is its recipe, number for number, whatever the numbers are (negative variances
// and spins included), with the recipe's picture.
TEST_F(ParticleFactoryTest, EveryEmitterCarriesEveryNumberOfItsRecipe) {
    // Pairs each number with the recipe its class exposes. The pointers refer to what recipe()
    // returns by reference, so the comparison uses the class's own figures and not a copy typed in
    // here.
    const std::pair<int, const ParticleRecipe*> emitters[] = {
        {kParticleHeart, &HeartParticle::recipe()},
        {kParticleItchyBomb, &ItchyBombParticle::recipe()},
        {kParticleItchyBombSmoke, &ItchyBombSmokeParticle::recipe()},
        {kParticleFireArrow, &FireArrowParticle::recipe()},
        {kParticleFart, &FartParticle::recipe()},
        {kParticleFartSmoke, &FartSmokeParticle::recipe()},
        {kParticleRottenEgg, &RottenEggParticle::recipe()},
        {kParticleMaceBalloonSmoke, &MaceBalloonSmokeParticle::recipe()},
        {kParticleUglyBomb, &UglyBombParticle::recipe()},
        {kParticleGuiltBombSmoke, &GuiltBombSmokeParticle::recipe()},
        {kParticleCoffeeSmoke, &CoffeeSmokeParticle::recipe()},
        {kParticleFlamethrower, &FlamethrowerParticle::recipe()},
    };
    // Every picture has to exist before the emitters are built in the next loop, and this object
    // has to stay in scope until that loop is done.
    TempResources art;
    for (const auto& [id, recipe] : emitters) ASSERT_TRUE(art.addPicture(recipe->texture, 6, 4));
    for (const auto& [id, recipe] : emitters) {
        SCOPED_TRACE(id);
        const ParticleRecipe& r = *recipe;
        auto e = ParticleFactory::createParticle(id);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->getTotalParticles(), r.total);
        EXPECT_FLOAT_EQ(e->getLife(), r.life);
        EXPECT_FLOAT_EQ(e->getLifeVar(), r.lifeVar);
        EXPECT_FLOAT_EQ(e->getAngle(), r.angle);
        EXPECT_FLOAT_EQ(e->getAngleVar(), r.angleVar);
        EXPECT_FLOAT_EQ(e->getSpeed(), r.speed);
        EXPECT_FLOAT_EQ(e->getSpeedVar(), r.speedVar);
        // Vectors, colours and blends are compared exactly, which holds as long as the emitter
        // takes them over unchanged; plain floats get the usual rounding allowance.
        EXPECT_EQ(e->getGravity(), r.gravity);
        EXPECT_FLOAT_EQ(e->getRadialAccel(), r.radialAccel);
        EXPECT_FLOAT_EQ(e->getRadialAccelVar(), r.radialAccelVar);
        EXPECT_FLOAT_EQ(e->getTangentialAccel(), r.tangentialAccel);
        EXPECT_FLOAT_EQ(e->getTangentialAccelVar(), r.tangentialAccelVar);
        EXPECT_EQ(e->getSourcePosition(), r.sourcePosition);
        EXPECT_EQ(e->getPosVar(), r.posVar);
        EXPECT_FLOAT_EQ(e->getStartSize(), r.startSize);
        EXPECT_FLOAT_EQ(e->getStartSizeVar(), r.startSizeVar);
        EXPECT_FLOAT_EQ(e->getEndSize(), r.endSize);
        EXPECT_FLOAT_EQ(e->getEndSizeVar(), r.endSizeVar);
        EXPECT_FLOAT_EQ(e->getStartSpin(), r.startSpin);
        EXPECT_FLOAT_EQ(e->getStartSpinVar(), r.startSpinVar);
        EXPECT_FLOAT_EQ(e->getEndSpin(), r.endSpin);
        EXPECT_FLOAT_EQ(e->getEndSpinVar(), r.endSpinVar);
        EXPECT_EQ(e->getStartColor(), r.startColor);
        EXPECT_EQ(e->getStartColorVar(), r.startColorVar);
        EXPECT_EQ(e->getEndColor(), r.endColor);
        EXPECT_EQ(e->getEndColorVar(), r.endColorVar);
        EXPECT_EQ(e->getBlendFunc(), r.blend);
        ASSERT_TRUE(e->getTexture()) << r.texture;
        // The made pictures are 6 pixels wide, so this width shows that the emitter loaded one of
        // them.
        EXPECT_EQ(e->getTexture()->getPixelsWide(), 6);
    }
}

// With an infinite rate the first update fills the emitter to its total, and the next birth waits
// until places are free again.
TEST_F(ParticleFactoryTest, LifeZeroEmittersPourOutTheirWholeCountAtOnceAndRefill) {
    // Every draw at the top of the range: each particle lives its whole life variance.
    ScriptedRandom random({std::numeric_limits<uint32_t>::max()});
    // The variance doubles as the time to let pass: with life 0 and every draw at the top, a
    // particle of the itchy bomb smoke lives 0 + 2 = 2 seconds.
    struct Case {
        int id;
        int total;
        float lifeVar;
    };
    for (const Case& c : {Case{kParticleItchyBombSmoke, 10, 2}, Case{kParticleFireArrow, 30, 1},
                          Case{kParticleUglyBomb, 20, 4}}) {
        SCOPED_TRACE(c.id);
        auto emitter = ParticleFactory::createParticle(c.id);
        emitter->update(1 / 60.0f);
        EXPECT_EQ(emitter->getParticleCount(), c.total);
        emitter->update(c.lifeVar);  // all die together
        // The emitter was full when this update began and the count is still zero after it, so the
        // refill comes only with the following update.
        EXPECT_EQ(emitter->getParticleCount(), 0);
        emitter->update(1 / 60.0f);
        EXPECT_EQ(emitter->getParticleCount(), c.total);
    }
    // A timed emitter, by contrast, builds up.
    auto fart = FartParticle::create();
    // At 20 / 1.6 = 12.5 particles a second, one sixtieth of a second is worth about 0.2 of a
    // particle, far from the full 20.
    fart->update(1 / 60.0f);
    EXPECT_LT(fart->getParticleCount(), 20);
}
