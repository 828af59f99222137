// Lays out the square of cells.
#pragma once

#include "platform/scene/world.h"

namespace hm::wordsearch {

struct BlockPlacing {
    // Row by row from the top left, filling the container's width. Its pivot must be at its bottom centre.
    static void StartPlacing(Node& container, const Template& blockTemplate, int rows);
};

}  // namespace hm::wordsearch
