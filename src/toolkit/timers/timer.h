// One-shot delayed callbacks that die with the object that asked for them.
#pragma once

#include <functional>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"

namespace hm {

class Timer {
public:
    using Task = std::function<void()>;

    // Runs `task` once, `delay` seconds of game time from now and never within this frame. It never runs
    // if the owner's object is destroyed or switched off first.
    static void Schedule(Behaviour& owner, float delay, Task task);

    // The owner of the last task scheduled.
    static inline Ref<Behaviour>& behaviour = processState<Ref<Behaviour>>();
};

}  // namespace hm
