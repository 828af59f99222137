// PNG and JPEG, to and from bitmaps. The bytes may come from anywhere: what is damaged, cut short or absurdly
// large is no picture. Safe to call from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace hm {

constexpr int kLongestImageSide = 8192;
constexpr int kMostImagePixels = 4096 * 4096;

struct ImageSize {
    int width = 0;
    int height = 0;

    bool operator==(const ImageSize&) const = default;
};

// Reads only the header.
std::optional<ImageSize> readImageSize(std::string_view bytes);

// A `reduction` of 2, 4 or 8 divides the sides of a JPEG, rounding up, and saves much of the work. A PNG
// always comes at its full size.
std::optional<Bitmap> decodeImage(std::string_view bytes, int reduction = 1);

// Both give "" for an empty bitmap. JPEG drops the alpha.
std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace hm
