// Sound in memory, as every stage of the synthesiser passes it on: stereo frames at one fixed rate,
// with full scale at 1.
#pragma once

#include <glm/vec2.hpp>

#include <cmath>
#include <cstddef>
#include <vector>

namespace hm::content {

inline constexpr int kSampleRate = 44100;

// x is the left channel and y the right.
using Audio = std::vector<glm::vec2>;

inline size_t framesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float fromDecibels(double decibels) {
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

}  // namespace hm::content
