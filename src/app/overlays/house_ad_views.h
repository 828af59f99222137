// What the house ads look like. Both kinds outlive scene changes, and take the games in turn.
#pragma once

#include <functional>

#include "platform/scene/node.h"

namespace hm::app {

// The object "AdBanner", in the bottom strip.
Node& showBanner(std::function<void()> opened);

struct FullScreenCalls {
    std::function<void()> earned;  // set for a rewarded ad, which counts down to it
    std::function<void()> clicked;
    std::function<void()> closed;
};

// The object "FullScreenAd". It holds all input and sound until the player closes it.
Node& showFullScreenAd(FullScreenCalls calls);

}  // namespace hm::app
