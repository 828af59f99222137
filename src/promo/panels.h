// What a scene builder adds to promote the publisher's other apps. Each shows nothing while its host is not
// configured.
#pragma once

#include "theme/level_grid.h"

namespace hm {

// "MoreAppsCanvas", a band `gap` above the bottom of `parent` that stays unseen until the icons come. It is
// empty without a promotion host.
Node& addMoreAppsPanel(Node& parent, float gap);

// Two pictures that lead to the store, in a footer of `grid`. Needs the store's host and two game ids.
void addMoreGamesPair(theme::Grid& grid);

}  // namespace hm
