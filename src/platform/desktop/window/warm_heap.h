// Pictures and their textures come and go in blocks of megabytes, and faulting in fresh pages for them can
// cost a scene more than decoding does: on a virtual machine, five milliseconds a megabyte. For as long as
// this object lives, another thread faults in a scene change's worth; afterwards the heap keeps it.
#pragma once

#include <memory>
#include <thread>

namespace hm::desktop {

class WarmHeap {
public:
    WarmHeap();

private:
    std::unique_ptr<char[]> block_;
    std::jthread warmer_;  // last, so that it has finished before the block is freed
};

}  // namespace hm::desktop
