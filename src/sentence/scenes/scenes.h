// The sentence builder's four screens.
#pragma once

#include "platform/scene/scenes.h"

namespace hm::sentence {

void buildGameplay(Scene& scene);
void buildCategoryList(Scene& scene);
void buildLevelGrid(Scene& scene);
void buildHome(Scene& scene);

}  // namespace hm::sentence
