// The crossword's three screens.
#pragma once

#include "platform/scene/scenes.h"

namespace hm::crossword {

void buildBoard(Scene& scene);
void buildLevelMap(Scene& scene);
void buildGallery(Scene& scene);

}  // namespace hm::crossword
