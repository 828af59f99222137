// Calculations too slow for a frame, such as decoding a download. Each runs on a thread of its own, so it may
// touch only what it was handed: no service and no scene object. Routines use inBackground() in
// platform/scene/in_background.h.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace hm {

class BackgroundWork {
public:
    BackgroundWork();
    ~BackgroundWork();  // waits for what is still running

    // The flag turns true when a frame begins after `work` has ended. Letting go of it never blocks.
    std::shared_ptr<const bool> start(std::function<void()> work);

    bool running() const;

    // For callers on a virtual clock.
    void waitForAll();

    // Called when a frame begins.
    void deliver();

private:
    struct Task;
    std::vector<Task> tasks_;
};

BackgroundWork& backgroundWork();

}  // namespace hm
