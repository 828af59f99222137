// The verse game's four screens.
#pragma once

#include "platform/scene/scenes.h"

namespace hm::verse {

void buildCategoryList(Scene& scene);
void buildLevelList(Scene& scene);
void buildBoard(Scene& scene);
void buildPathMap(Scene& scene);

}  // namespace hm::verse
