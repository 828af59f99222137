// Writes the crossword's picture file from the chosen order in which each picture's parts appear.
#pragma once

#include <span>
#include <string>

#include "tools/content/scripture/content_file.h"

namespace hm::content {

// A line is one picture, in order: for each of its levels the parts revealed, joined by "+". Throws
// ContentError, naming the line, unless it has the picture's number of levels and names each part once.
std::string buildPictureFile(std::span<const ContentLine> lines);

}  // namespace hm::content
