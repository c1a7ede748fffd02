#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

// Where every random choice comes from: uniformly distributed 32-bit values. The process-wide
// current source can be swapped, so a run (or a test) can be made repeatable.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual uint32_t next() = 0;

    // The source in use; a device-seeded one until something else is installed.
    static RandomSource& current();
    // Installs a source (null restores a fresh device-seeded one) and returns the previous one.
    static std::unique_ptr<RandomSource> setCurrent(std::unique_ptr<RandomSource> source);
};

// Seeded from the system's entropy: a different sequence every run.
class DeviceRandomSource : public RandomSource {
public:
    DeviceRandomSource();
    uint32_t next() override;

private:
    std::mt19937 m_engine;
};

// The same seed gives the same sequence on every machine (the generator is fully specified).
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed);
    uint32_t next() override;

private:
    std::mt19937 m_engine;
};

// Shorthand for RandomSource::current().next().
uint32_t random32();
// A uniform value in [0, 1) from the current source: the top 24 bits, which a float holds
// exactly, so 1 can never come out by rounding.
float randomFloat();
// Makes every later random choice repeat from `seed` (the host's --seed).
void seedRandom(uint64_t seed);

}  // namespace engine
