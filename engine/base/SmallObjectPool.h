#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Memory for many small objects of a few sizes, each size packed together in slabs. Actions come
// from here: a frame steps thousands of nodes' actions one after another, and with every
// move-by next to the other move-bys (rather than scattered among nodes, vectors and strings)
// that walk reads memory in order, about twice as fast as from the general heap. Freed blocks
// are reused for the same size; slabs are kept for the life of the process.
//
// In sanitizer builds everything goes to the ordinary heap so that use-after-free of a pooled
// object is still caught.
//
// Not locked: actions are made, run and released on the game's one thread, and a lock per
// action made was a good share of building a skeleton's animations.
class SmallObjectPool {
public:
    static constexpr size_t kLargestPooled = 256;

    static SmallObjectPool& shared();

    void* allocate(size_t size);
    void deallocate(void* block, size_t size);

private:
    static constexpr size_t kGranule = 16;
    static constexpr size_t kBlocksPerSlab = 256;
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        std::vector<std::unique_ptr<std::byte[]>> slabs;
    };
    void refill(SizeClass& sizeClass, size_t blockSize);

    std::array<SizeClass, kLargestPooled / kGranule> m_classes;
};

}  // namespace engine
