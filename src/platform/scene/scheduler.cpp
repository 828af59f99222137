/*
 * Drives coroutines from the frame clock. Starting one puts its routine, owner and cursor into a
 * State that `jobs_` keeps alive, while the Job handed out holds only a weak link. Each timed or
 * conditional wait is written into the cursor, where the two resume passes read it to decide
 * whether the innermost routine goes on. Stopping only sets a flag; the coroutine itself is freed
 * by sweep.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/process_state.h"
#include "platform/scene/clock.h"

namespace hm {
namespace {

// Frame lengths do not add up exactly, and a wait of 2 s must not cost a frame more for that.
constexpr double kRounding = 1e-6;

bool isOver(const Wait& wait) {
    switch (wait.kind) {
        // A wait until 12 is over at 11.9999999, since the rounding lifts that to 12.0000009.
        case Wait::Kind::GameTime: return frameClock().time + kRounding >= wait.until;
        case Wait::Kind::RealTime: return frameClock().realTime + kRounding >= wait.until;
        case Wait::Kind::Condition: return wait.condition();
        // Never over here, so resumeDue passes it by and resumeAtEndOfFrame picks it up.
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

}  // namespace

struct Job::State {
    State(Owner owner, Scheduler::Kind kind, Routine routine)
        : owner(std::move(owner)), kind(kind), routine(std::move(routine)) {}

    bool running() const { return !stopped && !owner.gone() && !routine.done(); }

    void resume() {
        // Stamped before resuming, so resumeDue cannot run the same job again in this frame, even
        // if its next wait is already over.
        lastFrame = frameClock().frame;
        cursor.innermost.resume();
    }

    Owner owner;
    Scheduler::Kind kind;
    Routine routine;
    RoutineCursor cursor;
    int64_t lastFrame = 0;
    bool stopped = false;
};

bool Job::running() const {
    const auto state = state_.lock();
    return state && state->running();
}

void Job::stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

Job Scheduler::start(Owner owner, Kind kind, Routine routine) {
    const auto state = std::make_shared<Job::State>(std::move(owner), kind, std::move(routine));
    // Must come before the first resume, because a `co_await` writes through this pointer. The
    // State is on the heap, so the cursor's address holds when `jobs_` grows.
    state->routine.attach(state->cursor);
    jobs_.push_back(state);
    state->resume();
    Job job;
    job.state_ = state;
    return job;
}

void Scheduler::stop(Owner owner, Kind kind) {
    for (const auto& job : jobs_)
        if (job->kind == kind && job->owner == owner) job->stopped = true;
}

// Both loops go by index because a routine may start others.
void Scheduler::resumeDue() {
    for (size_t i = 0; i < jobs_.size(); ++i) {
        Job::State& job = *jobs_[i];
        if (job.running() && job.lastFrame != frameClock().frame && isOver(job.cursor.wait)) job.resume();
    }
}

void Scheduler::resumeAtEndOfFrame() {
    // The count is fixed beforehand, so routines started during this pass are left for a later
    // one.
    for (size_t i = 0, count = jobs_.size(); i < count; ++i) {
        Job::State& job = *jobs_[i];
        if (job.running() && job.cursor.wait.kind == Wait::Kind::EndOfFrame) job.resume();
    }
}

void Scheduler::sweep() {
    std::erase_if(jobs_, [](const auto& job) { return !job->running(); });
}

Scheduler& scheduler() {
    static Scheduler& instance = processState<Scheduler>();
    return instance;
}

Waiting seconds(double duration) {
    return Waiting({Wait::Kind::GameTime, frameClock().time + duration});
}

Waiting realSeconds(double duration) {
    return Waiting({Wait::Kind::RealTime, frameClock().realTime + duration});
}

Waiting nextFrame() {
    // Already over when made; the `lastFrame` check is what holds it back until the next frame.
    return seconds(0);
}

Waiting endOfFrame() {
    return Waiting({Wait::Kind::EndOfFrame});
}

Waiting until(std::function<bool()> condition) {
    return Waiting({Wait::Kind::Condition, 0, std::move(condition)});
}

}  // namespace hm
