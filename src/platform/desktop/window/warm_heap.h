// Pictures and their textures come and go in blocks of megabytes, and faulting in fresh pages for them can
// cost a scene more than decoding does: on a virtual machine, one to five milliseconds a megabyte.
#pragma once

#include <memory>
#include <thread>

namespace hm::desktop {

// For as long as it lives, another thread faults in a scene change's worth; afterwards the heap keeps it.
class WarmHeap {
public:
    WarmHeap();

private:
    std::unique_ptr<char[]> block_;
    std::jthread warmer_;  // last, so that it has finished before the block is freed
};

// A scene change frees the last scene's pictures in holes of every size, which the heap would otherwise
// keep for good and which add up over a long game. Once the new scene has settled, and its own pictures are
// decoded, the pages of those holes are handed back. Not on the change itself, which would make the
// opening pay for it.
class HeapReturns {
public:
    // Once a frame, with the number of scenes opened so far and the frame clock's real time.
    void framePresented(int openings, double now);

private:
    int openings_ = -1;
    double due_ = 0;
};

}  // namespace hm::desktop
