// The pill above a wheel or a grid that shows the letters strung so far. It hugs its text, and is not
// drawn while there is none.
#pragma once

#include "theme/type.h"

namespace hm::theme {

// The pill's Image and its Text are on the one object. `padding` is on each side of the text.
Text& wordPill(Node& parent, std::string name, Color pill = kGold, Color ink = kInk, float padding = 40);

}  // namespace hm::theme
