// Arithmetic that is safe on numbers read from the settings or set in a scene, which may be anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hm {

// Stops at the ends of int's range rather than wrapping round.
constexpr int cappedSum(int64_t first, int64_t second) {
    return static_cast<int>(std::clamp<int64_t>(first + second, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Unlike std::clamp it accepts limits that cross; the lower one is tested first.
template <class T>
constexpr T limited(T value, T least, T most) {
    return value < least ? least : std::min(value, most);
}

}  // namespace hm
