// The runtime takes the scene, input, motion and services through a frame, in a fixed order. Whoever owns
// it supplies the time: the window's loop the real one, the driver a virtual one.
//
// There is one at a time. Making one puts all process state back to its first values.
#pragma once

#include "platform/scene/world.h"
#include "platform/services/services.h"

namespace hm {

class Runtime {
public:
    static constexpr float kPhysicsStep = 0.02f;

    Runtime(Services& services, Screen screen, uint64_t seed);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    void frame(double seconds);

    void resize(int width, int height);

    // While the app is in the background only real time passes.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

private:
    void finishFrame();

    Services& services_;
    ServicesScope scope_;
    float physicsOwed_ = 0;
    bool paused_ = false;
};

}  // namespace hm
