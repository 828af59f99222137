// Reads content/pictures: the palettes, the lands, the motifs and the sets of pictures made from them.
#pragma once

#include <filesystem>

#include "tools/content/painter/pictures/picture.h"

namespace hm::content {

// Throws, naming the file and line, at anything it does not understand.
std::vector<Picture> readCatalogue(const std::filesystem::path& folder);

// The same on every machine, so that a path always seeds the same picture.
uint64_t stableHash(std::string_view text);

}  // namespace hm::content
