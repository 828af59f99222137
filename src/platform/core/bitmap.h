// A picture in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hm {

// Bytes in the order red, green, blue, alpha; the colour is not multiplied by the alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // row by row from the top left
};

// Half as wide and half as high, rounding up.
Bitmap halved(const Bitmap& source);

}  // namespace hm
