// The small-object pool hands out separate, aligned blocks that keep what is written to them,
// through reuse and for sizes it does not pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/base/SmallObjectPool.h"

using namespace engine;

namespace {

struct Block {
    void* p;
    size_t size;
    unsigned char fill;
};

void expectIntact(const Block& b) {
    const auto* bytes = static_cast<const unsigned char*>(b.p);
    for (size_t i = 0; i < b.size; ++i) ASSERT_EQ(bytes[i], b.fill) << "byte " << i;
}

TEST(SmallObjectPool, BlocksAreSeparateAlignedAndKeepTheirContents) {
    SmallObjectPool& pool = SmallObjectPool::shared();
    const size_t sizes[] = {1,
                            16,
                            17,
                            40,
                            72,
                            200,
                            SmallObjectPool::kLargestPooled,
                            SmallObjectPool::kLargestPooled + 1,
                            4000};
    std::vector<Block> blocks;
    // Enough of each size to need several slabs, freeing every third as we go so that freed
    // blocks are handed out again among new ones.
    for (int round = 0; round < 600; ++round)
        for (size_t size : sizes) {
            Block b{pool.allocate(size), size, static_cast<unsigned char>(blocks.size() * 7 + 1)};
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % alignof(std::max_align_t), 0u);
            std::memset(b.p, b.fill, size);
            blocks.push_back(b);
            if (blocks.size() % 3 == 0) {
                pool.deallocate(blocks[blocks.size() / 2].p, blocks[blocks.size() / 2].size);
                blocks.erase(blocks.begin() + static_cast<long>(blocks.size() / 2));
            }
        }
    std::set<void*> distinct;
    for (const Block& b : blocks) {
        distinct.insert(b.p);
        expectIntact(b);
    }
    EXPECT_EQ(distinct.size(), blocks.size());
    for (const Block& b : blocks) pool.deallocate(b.p, b.size);
}

}  // namespace
