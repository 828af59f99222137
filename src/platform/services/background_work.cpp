/*
 * Runs each piece of work on its own thread and reports its end through a shared flag that
 * deliver() alone updates, so the flag changes at that call and not in between.
 */
#include "platform/services/background_work.h"

#include <future>

namespace hm {

struct BackgroundWork::Task {
    std::future<void> ended;
    std::shared_ptr<bool> delivered;
};

BackgroundWork::BackgroundWork() = default;
BackgroundWork::~BackgroundWork() = default;

std::shared_ptr<const bool> BackgroundWork::start(std::function<void()> work) {
    tasks_.push_back({std::async(std::launch::async, std::move(work)), std::make_shared<bool>(false)});
    return tasks_.back().delivered;
}

bool BackgroundWork::running() const {
    return !tasks_.empty();
}

void BackgroundWork::waitForAll() {
    // Leaves the flags untouched; they turn true only at the next deliver().
    for (const Task& task : tasks_) task.ended.wait();
}

void BackgroundWork::deliver() {
    for (Task& task : tasks_)
        *task.delivered = task.ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    std::erase_if(tasks_, [](const Task& task) { return *task.delivered; });
}

}  // namespace hm
