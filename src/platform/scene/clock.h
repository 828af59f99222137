// The frame clock. It is advanced by whoever runs the frames, so a test can play an hour in a second.
#pragma once

#include <cstdint>

namespace hm {

struct FrameClock {
    // Game time stops while the app is paused, follows `timeScale`, and skips over long stalls.
    double time = 0;
    float delta = 0;
    float timeScale = 1;

    double realTime = 0;
    float realDelta = 0;

    int64_t frame = 0;

    void advance(double seconds);
};

FrameClock& frameClock();

}  // namespace hm
