// The stored counts of hints and of taps to reveal. Each begins with a few, and once it is used up an ad
// refills it.
#pragma once

#include <algorithm>

#include "platform/services/settings.h"

namespace hm::crossword {

struct Allowance {
    std::string_view key;
    std::string_view rewardTag;
    int first = 0;   // on the first run
    int refill = 0;  // what an ad sets it to

    int left() const { return std::max(0, settings().getInt(key, 0)); }
    void spend() const { settings().setInt(key, left() - 1); }
    void replenish() const { settings().setInt(key, refill); }
};

inline constexpr Allowance kHints{"Totalhints", "Latticor_hint", 5, 2};
inline constexpr Allowance kTapsToReveal{"TotalTapToReveal", "Latticor_TapToReveal", 5, 1};

}  // namespace hm::crossword
