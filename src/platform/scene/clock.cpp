/*
 * Advances game time and real time together, once a frame.
 */
#include "platform/scene/clock.h"

#include <algorithm>

#include "platform/core/process_state.h"

namespace hm {

void FrameClock::advance(double seconds) {
    constexpr double kLongestStep = 0.1;
    // The cap comes before the scale: a stall of 3 seconds moves game time by 0.1, or by 0.2 at a
    // `timeScale` of 2.
    const double step = std::min(seconds, kLongestStep) * timeScale;
    time += step;
    delta = static_cast<float>(step);
    realTime += seconds;
    realDelta = static_cast<float>(seconds);
    ++frame;
}

FrameClock& frameClock() {
    static FrameClock& clock = processState<FrameClock>();
    return clock;
}

}  // namespace hm
