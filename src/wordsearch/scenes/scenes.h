// The word search's three screens.
#pragma once

#include "platform/scene/scenes.h"

namespace hm::wordsearch {

void buildBoard(Scene& scene);       // "WordSearch"
void buildLevelMap(Scene& scene);    // "WordSearch_Levels"
void buildHomeScreen(Scene& scene);  // "WordSearch_Home"

}  // namespace hm::wordsearch
