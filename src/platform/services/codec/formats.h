// The two formats behind image_codec.h.
#pragma once

#include "platform/services/image_codec.h"

namespace hm::codec {

bool isSensible(long long width, long long height);

std::optional<ImageSize> readPngSize(std::string_view bytes);
std::optional<Bitmap> decodePng(std::string_view bytes);

std::optional<ImageSize> readJpegSize(std::string_view bytes);
// The result measures `eighths` / 8 of the stored size on each side. Values outside 1 to 8 are
// clamped, so 0 gives one eighth.
std::optional<Bitmap> decodeJpeg(std::string_view bytes, int eighths);

}  // namespace hm::codec
