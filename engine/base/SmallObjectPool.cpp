/*
 * Hands out small blocks from per-size free lists and passes other sizes to the general heap.
 * allocate pops the head of a list, calling refill when it is empty, and deallocate pushes the
 * block back, so the block freed last is reused first.
 */
#include "engine/base/SmallObjectPool.h"

#include <new>

namespace engine {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif
}  // namespace

SmallObjectPool& SmallObjectPool::shared() {
    // Never destroyed: objects may still be released while the process shuts down.
    static SmallObjectPool* pool = new SmallObjectPool();
    return *pool;
}

void* SmallObjectPool::allocate(size_t size) {
    // Size 0 must not reach the index below, where size - 1 would wrap around.
    if (!kPooling || size == 0 || size > kLargestPooled) return ::operator new(size);
    // Sizes 1 to 16 map to class 0, 17 to 32 to class 1, and 256 to class 15.
    const size_t index = (size - 1) / kGranule;
    SizeClass& sizeClass = m_classes[index];
    if (!sizeClass.free) refill(sizeClass, (index + 1) * kGranule);
    FreeBlock* block = sizeClass.free;
    sizeClass.free = block->next;
    return block;
}

// The size must fall in the class used to allocate: a 40-byte request gets a 48-byte block, which
// freed as 60 would later be handed out as 64.
void SmallObjectPool::deallocate(void* block, size_t size) {
    if (!block) return;
    if (!kPooling || size == 0 || size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = m_classes[(size - 1) / kGranule];
    auto* freed = static_cast<FreeBlock*>(block);
    // The link overwrites the first bytes of the freed block.
    freed->next = sizeClass.free;
    sizeClass.free = freed;
}

void SmallObjectPool::refill(SizeClass& sizeClass, size_t blockSize) {
    auto slab = std::make_unique<std::byte[]>(blockSize * kBlocksPerSlab);
    // Threaded in address order, so objects made one after another lie one after another.
    for (size_t i = kBlocksPerSlab; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(slab.get() + i * blockSize);
        block->next = sizeClass.free;
        sizeClass.free = block;
    }
    sizeClass.slabs.push_back(std::move(slab));
}

}  // namespace engine
