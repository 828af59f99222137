// Canvases to and from disk. A ".jpg" file is opaque; a ".png" file keeps transparency. Failures throw.
#pragma once

#include <filesystem>

#include "tools/content/painter/drawing/canvas.h"

namespace hm::content {

// Makes the file's folder if need be.
void saveImage(const Canvas& canvas, const std::filesystem::path& file);
Canvas loadImage(const std::filesystem::path& file);

}  // namespace hm::content
