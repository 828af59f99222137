/*
 * Drives one game through its life: a reset and a seed at the start, then frames, resizes and
 * pauses, and a teardown at the end. A frame advances the clock before anything reads it, hands
 * out input, steps the behaviours, routines and tweens, and then settles what was created or
 * destroyed. The same settling closes a change of pause, since paused frames return early.
 */
#include "platform/runtime/runtime.h"

#include "platform/core/random.h"
#include "platform/motion/tween.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/services/audio.h"
#include "platform/services/toasts.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer.h"

namespace hm {

Runtime::Runtime(Services& services, Screen screen, uint64_t seed) : services_(services), scope_(services) {
    resetProcessState();
    // Must follow the reset, which would otherwise put the generator back to its first value.
    rng() = Random(seed);
    world().screen = screen;
}

Runtime::~Runtime() {
    // The world goes first, while the process state its behaviours may use still stands.
    world().destroyEverything();
    services_.endFrame();
    resetProcessState();
}

void Runtime::frame(double seconds) {
    if (paused_) {
        frameClock().realTime += seconds;
        return;
    }
    frameClock().advance(seconds);
    services_.beginFrame();
    for (const std::string& notice : services_.takeNotices()) toasts().show(notice);

    input().beginFrame();
    pointerEvents().dispatch();
    // Physics runs in fixed steps and carries the remainder over: a delta of 0.05 gives two steps
    // of 0.02 and leaves about 0.01 owed.
    for (physicsOwed_ += frameClock().delta; physicsOwed_ >= kPhysicsStep; physicsOwed_ -= kPhysicsStep)
        world().step(&Behaviour::onPhysicsStep);
    world().step(&Behaviour::onUpdate);
    scheduler().resumeDue();
    tween::advanceAll();
    physics::sweepTriggers();
    world().step(&Behaviour::onLateUpdate);
    scheduler().resumeAtEndOfFrame();
    finishFrame();
}

// Whatever was created is started and settled before it can be drawn.
void Runtime::finishFrame() {
    world().startPending();
    world().sweep();
    if (scenes().loadPending()) world().sweep();
    services_.endFrame();
}

void Runtime::resize(int width, int height) {
    Screen& screen = world().screen;
    // An empty size is ignored and the last one stays, since the camera divides by the screen's
    // width.
    if (width <= 0 || height <= 0 || screen.size() == Vec2(width, height)) return;
    screen.width = width;
    screen.height = height;
    world().notify([](Behaviour& behaviour) { behaviour.onScreenResized(); });
}

void Runtime::setPaused(bool paused) {
    // Repeating the current state sends no notices.
    if (std::exchange(paused_, paused) == paused) return;
    audio().setHold(AudioHold::AppPaused, paused);
    // Nobody touches a game in the background: what arrived meanwhile is not played when it comes back.
    if (!paused) input().dropWaiting();
    world().notify([paused](Behaviour& behaviour) {
        behaviour.onFocus(!paused);
        behaviour.onPause(paused);
    });
    finishFrame();
}

}  // namespace hm
