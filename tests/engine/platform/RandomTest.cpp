#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"

using namespace engine;

namespace {
std::vector<uint32_t> take(RandomSource& source, int n) {
    std::vector<uint32_t> values;
    for (int i = 0; i < n; ++i) values.push_back(source.next());
    return values;
}
}  // namespace

TEST(SeededRandomSource, SameSeedRepeatsOtherSeedsDiffer) {
    SeededRandomSource a(42), b(42), c(43), high(42 + (uint64_t{1} << 32));
    auto sequence = take(a, 64);
    EXPECT_EQ(sequence, take(b, 64));
    EXPECT_NE(sequence, take(c, 64));
    EXPECT_NE(sequence, take(high, 64));

    // Full 32-bit values: both the top and the bottom bit turn up.
    uint32_t any = 0, all = ~0u;
    for (uint32_t v : sequence) any |= v, all &= v;
    EXPECT_EQ(any & 0x80000001u, 0x80000001u);
    EXPECT_EQ(all & 0x80000001u, 0u);
}

TEST(DeviceRandomSource, RunsDoNotRepeat) {
    DeviceRandomSource a, b;
    EXPECT_NE(take(a, 8), take(b, 8));
}

TEST(RandomSource, CurrentIsReplaceableAndRestorable) {
    auto previous = RandomSource::setCurrent(std::make_unique<SeededRandomSource>(7));
    SeededRandomSource expected(7);
    EXPECT_EQ(random32(), expected.next());
    EXPECT_EQ(RandomSource::current().next(), expected.next());

    auto seeded = RandomSource::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<SeededRandomSource*>(seeded.get()), nullptr);
    EXPECT_NE(dynamic_cast<DeviceRandomSource*>(&RandomSource::current()), nullptr);

    RandomSource* original = previous.get();
    RandomSource::setCurrent(std::move(previous));
    EXPECT_EQ(&RandomSource::current(), original);
}

TEST(RandomSource, SeedMakesTheSharedSourceAndItsFloatsRepeat) {
    auto previous = RandomSource::setCurrent(nullptr);
    auto run = [] {
        std::vector<float> values;
        for (int i = 0; i < 1000; ++i) values.push_back(randomFloat());
        return values;
    };
    seedRandom(2024);
    auto first = run();
    seedRandom(2024);
    EXPECT_EQ(first, run());
    seedRandom(2025);
    EXPECT_NE(first, run());
    for (float v : first) {
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
    RandomSource::setCurrent(std::move(previous));
}

// A source that gives the extremes, to pin randomFloat's ends.
class FixedSource : public RandomSource {
public:
    explicit FixedSource(uint32_t value) : m_value(value) {}
    uint32_t next() override { return m_value; }

private:
    uint32_t m_value;
};

TEST(RandomSource, FloatStaysBelowOneEvenForTheLargestValue) {
    auto previous = RandomSource::setCurrent(std::make_unique<FixedSource>(0xffffffffu));
    EXPECT_LT(randomFloat(), 1.0f);
    EXPECT_GT(randomFloat(), 0.9999f);
    RandomSource::setCurrent(std::make_unique<FixedSource>(0));
    EXPECT_EQ(randomFloat(), 0.0f);
    RandomSource::setCurrent(std::move(previous));
}
