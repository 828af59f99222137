#include "platform/desktop/window/warm_heap.h"

#include <malloc.h>

#include <cstring>
#include <utility>

namespace hm::desktop {
namespace {

constexpr double kSecondsToSettle = 0.5;

}  // namespace

WarmHeap::WarmHeap() {
    constexpr int kWarmBytes = 30 << 20, kLargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
    // Pictures are decoded on several threads at once, and a heap of each thread's own would keep what it
    // freed as well: two heaps between them hold the peak near what is in use.
    mallopt(M_ARENA_MAX, 2);
    block_ = std::make_unique_for_overwrite<char[]>(kWarmBytes);
    warmer_ = std::jthread([block = block_.get()] { std::memset(block, 0, kWarmBytes); });
}

void HeapReturns::framePresented(int openings, double now) {
    if (std::exchange(openings_, openings) != openings)
        due_ = now + kSecondsToSettle;
    else if (due_ > 0 && now >= due_) {
        due_ = 0;
        malloc_trim(0);
    }
}

}  // namespace hm::desktop
