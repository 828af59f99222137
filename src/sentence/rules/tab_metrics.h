// The measures of the word tabs, in the board's units. All follow from one size factor, which starts from
// the verse's length and is stepped down until the rows fit their tray.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/core/geometry.h"
#include "platform/core/strings.h"

namespace hm::sentence {

struct TabMetrics {
    static constexpr float kLargest = 60;
    static constexpr float kSmallest = 25;  // the words are still readable
    static constexpr float kStep = 0.5f;

    static TabMetrics forVerse(std::string_view verse) {
        return {std::min(500 / (utf16Length(verse) / 15.f) + 10, kLargest)};
    }

    float factor = kLargest;

    float fontSize() const { return factor + 20; }
    float height() const { return 2.5f * factor; }
    Vec2 sizeFor(float wordWidth) const { return {wordWidth + 2 * factor, height()}; }
    float gap() const { return factor / 2; }
    float rowStep() const { return 3 * factor; }
    bool canShrink() const { return factor - kStep >= kSmallest; }
};

}  // namespace hm::sentence
