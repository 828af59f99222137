// Runs the routines and delayed calls of all behaviours. Game code reaches it through Behaviour.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace hm {

// A running routine or a pending call. An empty or finished one can be stopped harmlessly.
class Job {
public:
    bool running() const;
    void stop();

private:
    friend class Scheduler;
    struct State;

    std::weak_ptr<State> state_;
};

class Scheduler {
public:
    // Routines end when their object is switched off; delayed calls go on until it is destroyed.
    enum class Kind { Routine, Call };

    // Runs the routine up to its first wait before returning.
    Job start(Owner owner, Kind kind, Routine routine);
    void stop(Owner owner, Kind kind);

    void resumeDue();
    void resumeAtEndOfFrame();

    // Frees what has finished or lost its owner. Never called from inside a routine.
    void sweep();

private:
    std::vector<std::shared_ptr<Job::State>> jobs_;
};

Scheduler& scheduler();

}  // namespace hm
