// Writes checked levels as the XML that levelGenerator imports:
//
//   <LoadData><Cat_1><DATA><Level_1 Quote="Yahweh is my -; ..." Author="Psalm 23:1" Words="SHEPHERD"/>
//
// The path is a file of the same form with a single category.
#pragma once

#include <span>
#include <string>

#include "tools/content/verse/level_list.h"

namespace hm::content {

std::string levelSourceXml(std::span<const LevelList> categories);

}  // namespace hm::content
