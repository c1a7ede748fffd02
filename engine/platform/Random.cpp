/*
 * Hands out random numbers through one process-wide slot that owns the current source and is never
 * left empty. Both sources run the same Mersenne Twister and differ only in how it is seeded.
 */
#include "engine/platform/Random.h"

namespace engine {

namespace {
std::unique_ptr<RandomSource>& currentSlot() {
    static std::unique_ptr<RandomSource> source = std::make_unique<DeviceRandomSource>();
    return source;
}

std::mt19937 seededEngine(uint64_t seed) {
    // Both halves of the seed count, so seeds differing only in the high bits differ.
    std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    return std::mt19937(sequence);
}
}  // namespace

RandomSource& RandomSource::current() {
    return *currentSlot();
}

std::unique_ptr<RandomSource> RandomSource::setCurrent(std::unique_ptr<RandomSource> source) {
    if (!source) source = std::make_unique<DeviceRandomSource>();
    // After the swap, source holds the previous generator. The caller now owns it, and references
    // to it from current() last only as long as the caller keeps it.
    std::swap(source, currentSlot());
    return source;
}

DeviceRandomSource::DeviceRandomSource() {
    std::random_device device;
    std::seed_seq sequence{device(), device(), device(), device()};
    m_engine.seed(sequence);
}

uint32_t DeviceRandomSource::next() {
    return static_cast<uint32_t>(m_engine());
}

SeededRandomSource::SeededRandomSource(uint64_t seed) : m_engine(seededEngine(seed)) {}

uint32_t SeededRandomSource::next() {
    return static_cast<uint32_t>(m_engine());
}

uint32_t random32() {
    return RandomSource::current().next();
}

float randomFloat() {
    // 0x80000000 gives 0.5; the largest input, 0xFFFFFFFF, shifts to 16777215 and gives 1 - 2^-24.
    return static_cast<float>(random32() >> 8) * 0x1p-24f;
}

void seedRandom(uint64_t seed) {
    RandomSource::setCurrent(std::make_unique<SeededRandomSource>(seed));
}

}  // namespace engine
