#include "platform/desktop/window/warm_heap.h"

#include <malloc.h>

#include <cstring>

namespace hm::desktop {

WarmHeap::WarmHeap() {
    constexpr int kWarmBytes = 30 << 20, kLargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
    block_ = std::make_unique_for_overwrite<char[]>(kWarmBytes);
    warmer_ = std::jthread([block = block_.get()] { std::memset(block, 0, kWarmBytes); });
}

}  // namespace hm::desktop
