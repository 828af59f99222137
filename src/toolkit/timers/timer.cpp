/*
 * The owner runs a coroutine that waits out the delay and then calls the task, provided it holds
 * one.
 */
#include "toolkit/timers/timer.h"

namespace hm {
namespace {

Routine waitThenRun(float delay, Timer::Task task) {
    co_await seconds(delay);
    if (task) task();
}

}  // namespace

void Timer::Schedule(Behaviour& owner, float delay, Task task) {
    behaviour = owner;
    owner.run(waitThenRun(delay, std::move(task)));
}

}  // namespace hm
