// The XML level file that the word search reads.
#pragma once

#include "tools/content/wordsearch/level_list.h"

namespace hm::content {

std::string toLevelXml(std::span<const WordSearchLevel> levels);

}  // namespace hm::content
