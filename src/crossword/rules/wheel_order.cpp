#include "crossword/rules/wheel_order.h"

#include <algorithm>
#include <numeric>

#include "crossword/rules/constants.h"
#include "platform/core/strings.h"
#include "toolkit/extensions/shuffle.h"

namespace hm::crossword {
namespace {

WheelOrder writtenOrder(size_t letters) {
    WheelOrder order(letters);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// In either direction. Three letters always do from somewhere, so for them only the top counts as a start.
bool readsRoundTheWheel(std::string_view word, const std::string& wheel) {
    const std::string forward = wheel + wheel;
    const std::string backward = wheel.front() + std::string(forward.rbegin(), forward.rend());
    if (word.size() <= 3) return forward.starts_with(word) || backward.starts_with(word);
    return contains(forward, word) || contains(backward, word);
}

}  // namespace

Vec2 slotPosition(int slot, int slots, float radius) {
    return unitAt(90 + slot * 360.f / slots) * radius;
}

bool isWheelOrder(const WheelOrder& order, int letters) {
    return std::ranges::is_permutation(order, writtenOrder(letters));
}

std::string lettersInOrder(std::string_view word, const WheelOrder& order) {
    std::string letters;
    for (int index : order) letters += word.at(index);
    return letters;
}

WheelOrder firstWheelOrder(std::string_view word, int level) {
    // A word such as "TOO" cannot always be hidden.
    constexpr int kMostTries = 64;
    WheelOrder order;
    for (int tries = 0; tries < kMostTries; ++tries) {
        order = writtenOrder(word.size());
        // The first try is seeded with the level, and each retry with a seed of its own that no other level
        // or try uses: with one seed every retry would repeat one permutation, which can come back round.
        PluginExtension::Shuffle(order, level + tries * Const::TOTAL_LEVEL);
        if (word.empty() || !readsRoundTheWheel(word, lettersInOrder(word, order))) break;
    }
    return order;
}

WheelOrder reshuffled(const WheelOrder& order) {
    WheelOrder next = order;
    while (order.size() > 1 && next == order) PluginExtension::Shuffle(next);
    return next;
}

bool touchSlot(std::vector<int>& selection, int slot) {
    if (selection.size() >= 2 && selection[selection.size() - 2] == slot)
        selection.pop_back();
    else if (std::ranges::find(selection, slot) == selection.end())
        selection.push_back(slot);
    else
        return false;
    return true;
}

}  // namespace hm::crossword
