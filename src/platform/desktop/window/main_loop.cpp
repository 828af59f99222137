#include "platform/desktop/window/main_loop.h"

#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/services/device.h"
#include "platform/ui/input.h"
#include "platform/ui/view.h"

namespace hm::desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Once nothing has moved for a while the loop dozes between frames, waking ten times a second for the
// clocks that change what is shown (a countdown, a button that appears); any input wakes it at once.
constexpr int kStillFramesBeforeDozing = 30;
constexpr double kDoze = 0.1, kPausedDoze = 1;

}  // namespace

void runMainLoop(Window& window, Runtime& runtime) {
    DrawList frame;
    drawScreen(frame);
    window.present(frame);
    log::info("First frame shown ({} renderer)", window.rendererName());

    int stillFrames = 0;
    for (auto last = Clock::now(); !device().quitRequested();) {
        if (!runtime.paused()) {
            drawScreen(frame);
            stillFrames = window.present(frame) ? 0 : std::min(stillFrames + 1, kStillFramesBeforeDozing);
        }
        std::this_thread::sleep_until(last + Seconds(1.0 / std::max(device().targetFrameRate, 1)));

        const bool dozing = stillFrames == kStillFramesBeforeDozing && !input().hasWaiting();
        if (!window.pumpEvents(runtime, runtime.paused() ? kPausedDoze : dozing ? kDoze : 0)) return;
        const auto now = Clock::now();
        runtime.frame(Seconds(now - std::exchange(last, now)).count());
    }
}

}  // namespace hm::desktop
