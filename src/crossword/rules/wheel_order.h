// Which letter stands where on the wheel. An order lists, for each slot, the index of its letter in the
// level's word. Slot 0 is at the top and the others follow anticlockwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace hm::crossword {

using WheelOrder = std::vector<int>;

// From the wheel's centre.
Vec2 slotPosition(int slot, int slots, float radius);

// Whether the order names each of that many letters exactly once.
bool isWheelOrder(const WheelOrder& order, int letters);

std::string lettersInOrder(std::string_view word, const WheelOrder& order);

// The same on every install: the written order shuffled with the level as the seed, unless that spells the
// word round the wheel. The word is also the longest answer, so it never reads there.
WheelOrder firstWheelOrder(std::string_view word, int level);

// Any order but this one, if there is another, by the application's chance.
WheelOrder reshuffled(const WheelOrder& order);

// The finger has reached a slot: a new one is added, and the one before the last takes the last back.
// False when the selection stays as it was.
bool touchSlot(std::vector<int>& selection, int slot);

}  // namespace hm::crossword
