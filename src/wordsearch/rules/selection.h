// The geometry of a drag: which cell a finger is on, where the line's end may rest, and which cells the line
// reads. Points are measured in cells from the grid's top left corner, with y growing downward.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.h"

namespace hm::wordsearch {

// Cells meet without gaps. Nothing outside the grid.
std::optional<int> cellAt(Vec2 point, int side);

// The cell on which the end of a line from `start` comes to rest with the finger at `point`: the one under
// the finger, if it shares a row, a column or a diagonal with the start.
std::optional<int> lineEndAt(Vec2 point, int start, int side);

// From `start` to `end`, both included; the two must be in line.
std::vector<int> cellsAlong(int start, int end, int side);

}  // namespace hm::wordsearch
