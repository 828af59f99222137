// The device the game runs on: what it is, and what the game wishes of it. The main loop reads the wishes
// each frame and carries them out.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/services/config.h"

namespace hm {

std::string_view appVersion();

class Device {
public:
    explicit Device(const Config& config)
        : appId_(config.store.appId), reachability_(config.network.reachability) {}
    virtual ~Device() = default;

    virtual std::string_view platformName() const { return "Linux"; }
    virtual Reachability reachability() const { return reachability_; }
    const std::string& appId() const { return appId_; }
    bool isDebugBuild() const;

    // The game ends once the current frame has.
    virtual void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The pixels along each edge that a notch or a rounded corner may cover. A window has none.
    Insets unsafeEdges;

    int targetFrameRate = 60;
    bool screenMaySleep = true;
    bool multiTouch = true;

private:
    std::string appId_;
    Reachability reachability_;
    bool quitRequested_ = false;
};

Device& device();

}  // namespace hm
