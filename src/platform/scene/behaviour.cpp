/*
 * Runs the life of a behaviour: its flags, the steps they cause, and its routines and delayed
 * calls. Changes to the flags pass through `refresh()`, which compares what the behaviour should
 * be with what it was last told. Routines and calls share the scheduler but are stopped
 * separately, by kind.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace hm {
namespace {

Routine callLater(double delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

Routine callRepeatedly(double firstDelay, double interval, std::function<void()> call) {
    // Each due time builds on the last one and not on the actual call, so lateness does not add
    // up: due at 1.0 but called at 1.03, an interval of 0.5 waits 0.47.
    for (double due = frameClock().time + firstDelay;; due += interval) {
        co_await seconds(due - frameClock().time);
        call();
    }
}

}  // namespace

void Behaviour::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Behaviour::destroy() {
    if (destroyed_) return;
    // Set before the refresh, which then sees it as inactive and sends `onDisable()` while the
    // behaviour is still on its node.
    destroyed_ = true;
    refresh();
    world().bury(node_->release(*this));
}

void Behaviour::refresh() {
    const auto active = [this] { return released_ && !destroyed_ && node_->isActiveInTree(); };
    if (!created_ && active()) {
        created_ = true;
        onCreate();
    }
    // Asked afresh, because `onCreate()` may have switched off or destroyed this behaviour.
    const bool live = enabled_ && active();
    if (live == live_) return;
    live_ = live;
    if (!live) return onDisable();
    if (!started_) world().startSoon(*this);
    onEnable();
}

Job Behaviour::run(Routine routine) {
    if (destroyed_ || !node_->isActiveInTree()) return {};
    return scheduler().start(this, Scheduler::Kind::Routine, std::move(routine));
}

void Behaviour::stopRoutines() {
    scheduler().stop(this, Scheduler::Kind::Routine);
}

Job Behaviour::after(double delay, std::function<void()> call) {
    // Unlike `run()`, this does not ask whether the object is active, and the kind keeps it out of
    // reach of `stopRoutines()`.
    return scheduler().start(this, Scheduler::Kind::Call, callLater(delay, std::move(call)));
}

Job Behaviour::every(double firstDelay, double interval, std::function<void()> call) {
    return scheduler().start(this, Scheduler::Kind::Call,
                             callRepeatedly(firstDelay, interval, std::move(call)));
}

void Behaviour::cancelCalls() {
    scheduler().stop(this, Scheduler::Kind::Call);
}

}  // namespace hm
