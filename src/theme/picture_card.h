// A card with a picture above a caption, for a grid of categories.
#pragma once

#include "theme/level_grid.h"

namespace hm::theme {

constexpr GridOptions kPictureCards{.columns = 2, .cellHeight = 246};

// In the grid's next cell. Child 0 is its lock and child 1 its tick, both hidden.
Button& pictureCard(Grid& grid, std::string name, std::string caption, std::string picture);

}  // namespace hm::theme
