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

// A JPEG can come at `eighths` / 8 of its size, from 1 to 8 and rounding up, which saves much of the work
// and memory. A PNG always comes at its full size.
std::optional<Bitmap> decodeImage(std::string_view bytes, int eighths = 8);

// Whether decodeImage honours `eighths` for these bytes.
bool canDecodeSmaller(std::string_view bytes);

// Both give "" for an empty bitmap. JPEG drops the alpha.
std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace hm
