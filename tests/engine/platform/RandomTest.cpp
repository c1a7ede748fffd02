#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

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
