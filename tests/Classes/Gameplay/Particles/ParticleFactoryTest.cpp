/*
 * Checks that the particle factory turns each effect number into the right emitter, and that the
 * emitters carry the settings of their recipes. The first tests go through the factory by number;
 * the recipe tests create single classes directly and read back their values. The last one runs
 * emitters over time with fixed random draws to see how many particles they hold. All share a
 * fixture that catches the log and resets the director after each test.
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

// Tells whether an emitter is of class T, or of a class derived from it. Being a plain function
// for each T, it can stand in the table as the check of its row.
template <class T>
bool is(ParticleSystem* p) {
    return dynamic_cast<T*>(p) != nullptr;
}

// Adds the particle's colour to what lies behind it, so overlapping particles grow brighter; the
// other two cover the background according to alpha, the last for colours already multiplied by
// it.
constexpr BlendFunc kGlow{BlendFunc::kSrcAlpha, BlendFunc::kOne};
constexpr BlendFunc kNormal{BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha};
constexpr BlendFunc kPremultiplied{BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha};

class ParticleFactoryTest : public testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so anything logged during
    // the reset is still caught.
    ~ParticleFactoryTest() override { engine::Director::getInstance()->reset(); }
    // The particle pictures are art the tests do without: their absence is only logged.
    LogCapture log;
};

}  // namespace

// The table ties each number to its class and to the values that differ between effects; the
// checks at the end of the loop are the settings that must be the same for every row.
TEST_F(ParticleFactoryTest, EveryNumberBuildsItsEmitterWithTheSharedSettings) {
    struct Case {
        int id;
        std::function<bool(ParticleSystem*)> isClass;
        int total;
        float life;
        BlendFunc blend;
    };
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
        SCOPED_TRACE(c.id);
        auto emitter = ParticleFactory::createParticle(c.id);
        // Stops the test here when nothing was built, since the lines below use the emitter.
        ASSERT_TRUE(emitter);
        EXPECT_TRUE(c.isClass(emitter.get()));
        EXPECT_EQ(emitter->getTotalParticles(), c.total);
        EXPECT_FLOAT_EQ(emitter->getLife(), c.life);
        // The rate is the one that keeps the emitter full: 500 particles living 2 s need 250 a
        // second. With a life of zero the expected rate is infinity, which the float comparison
        // accepts as equal to itself.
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

TEST_F(ParticleFactoryTest, NumbersOutsideTheListGiveNothing) {
    for (int id : {12, -1}) {
        EXPECT_FALSE(ParticleFactory::createParticle(id)) << id;
    }
    // Each refused number must also leave its own line in the log, so two numbers give two lines.
    EXPECT_EQ(log.countContaining("no particle effect"), 2u);
}

TEST_F(ParticleFactoryTest, FartCloudCarriesEveryNumberOfItsRecipe) {
    // The picture has to exist before the emitter is created, because the texture is expected to
    // be there straight after create().
    TempResources art;
    ASSERT_TRUE(art.addPicture("particle_fart.png", 6, 4));
    auto fart = FartParticle::create();
    EXPECT_FLOAT_EQ(fart->getLifeVar(), 0);
    EXPECT_FLOAT_EQ(fart->getStartSize(), 30);
    EXPECT_FLOAT_EQ(fart->getStartSizeVar(), 10);
    EXPECT_FLOAT_EQ(fart->getEndSize(), 150);
    EXPECT_FLOAT_EQ(fart->getEndSizeVar(), 0);
    EXPECT_FLOAT_EQ(fart->getAngle(), 30);
    EXPECT_FLOAT_EQ(fart->getSpeed(), 400);
    EXPECT_EQ(fart->getGravity(), (engine::Vec2{400, 800}));
    EXPECT_FLOAT_EQ(fart->getRadialAccel(), -1000);
    EXPECT_FLOAT_EQ(fart->getTangentialAccel(), 1000);
    EXPECT_EQ(fart->getSourcePosition(), (engine::Vec2{78, 170}));
    EXPECT_EQ(fart->getPosVar(), (engine::Vec2{0, 0}));
    // Follows from the recipe's count and life in the table above: 20 / 1.6 = 12.5.
    EXPECT_FLOAT_EQ(fart->getEmissionRate(), 12.5f);
    EXPECT_EQ(fart->getStartColor(), (engine::Color4F{1, 1, 1, 1}));
    EXPECT_EQ(fart->getStartColorVar(), (engine::Color4F{0, 0, 0, 0.2f}));
    EXPECT_EQ(fart->getEndColor(), (engine::Color4F{1, 1, 1, 0.5f}));
    EXPECT_EQ(fart->getEndColorVar(), (engine::Color4F{0, 0, 0, 0.3f}));
    ASSERT_TRUE(fart->getTexture());
    // The width of 6 shows that the texture comes from the small picture made here.
    EXPECT_EQ(fart->getTexture()->getPixelsWide(), 6);
}

TEST_F(ParticleFactoryTest, SpinsAndOddVariancesAreTakenAsWritten) {
    auto itchy = ItchyBombParticle::create();
    // The negative variance must come back with its sign; neither an absolute value nor a clamp at
    // zero would pass.
    EXPECT_FLOAT_EQ(itchy->getRadialAccelVar(), -70);
    EXPECT_FLOAT_EQ(itchy->getEndSpinVar(), 1942);
    EXPECT_FLOAT_EQ(itchy->getStartSpin(), 0);
    EXPECT_EQ(itchy->getGravity(), (engine::Vec2{0, -255.2f}));
    auto ugly = UglyBombParticle::create();
    EXPECT_FLOAT_EQ(ugly->getStartSpin(), -50);
    auto smoke = FartSmokeParticle::create();
    EXPECT_FLOAT_EQ(smoke->getStartSpin(), 5);
    EXPECT_FLOAT_EQ(smoke->getStartSpinVar(), 3);
    auto coffee = CoffeeSmokeParticle::create();
    EXPECT_EQ(coffee->getEndColor(), (engine::Color4F{0.8f, 0.8f, 0.8f, 0}));
    EXPECT_FLOAT_EQ(coffee->getRadialAccelVar(), 100);
}

TEST_F(ParticleFactoryTest, LifeZeroEmittersPourOutTheirWholeCountAtOnceAndRefill) {
    // Every draw at the top of the range: each particle lives its whole life variance.
    ScriptedRandom random({std::numeric_limits<uint32_t>::max()});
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
        // The infinite rate fills the emitter within a single frame, and the total caps it.
        EXPECT_EQ(emitter->getParticleCount(), c.total);
        // The base life is 0, so with top draws each particle lives exactly the variance: 2 s for
        // the itchy bomb smoke. They were born in the same update, so one step of that length ends
        // them all, and the refill comes only with the next update.
        emitter->update(c.lifeVar);  // all die together
        EXPECT_EQ(emitter->getParticleCount(), 0);
        emitter->update(1 / 60.0f);
        EXPECT_EQ(emitter->getParticleCount(), c.total);
    }
    // A timed emitter, by contrast, builds up.
    auto fart = FartParticle::create();
    // At 12.5 particles a second, one frame is worth about 0.2 of a particle, far from the full
    // count of 20.
    fart->update(1 / 60.0f);
    EXPECT_LT(fart->getParticleCount(), 20);
}
