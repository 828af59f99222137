// For tests in which the game must go on while a server takes its time.
#pragma once

#include <thread>

#include "platform/services/image_codec.h"
#include "tools/harness/stage.h"

namespace hm::test {

// Runs frames without waiting for the network until `condition` holds. False after a minute of real time.
inline bool playUntil(harness::Stage& stage, const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    const bool waited = std::exchange(stage.waitsForNetwork, false);
    for (; !condition() && std::chrono::steady_clock::now() < giveUp; std::this_thread::yield())
        stage.frame();
    stage.waitsForNetwork = waited;
    return condition();
}

// A picture that a test can tell from others by its width.
inline std::string pictureOfWidth(int width) {
    return encodeJpeg(Bitmap(width, 8, {200, 120, 40, 255}));
}

}  // namespace hm::test
