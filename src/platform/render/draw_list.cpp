/*
 * Works out once whether a picture is opaque, gathers its changed rows into one span, and empties
 * a draw list for the next frame while its vectors keep their capacity.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace hm {

Picture::Picture(Bitmap pixels)
    : bitmap(std::move(pixels)),
      opaque(std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; })) {}

void Picture::noteChange(int fromRow, int toRow) {
    // An empty span starts anew at fromRow; otherwise rows 5 to 9 and 20 to 24 join as 5 to 24.
    changedFrom = changedTo > changedFrom ? std::min(changedFrom, fromRow) : fromRow;
    changedTo = std::max(changedTo, toRow);
}

void DrawList::reset(Vec2 pixels, Color clearColor) {
    size = pixels;
    background = toPixel(clearColor);
    vertices.clear();
    indices.clear();
    batches.clear();
}

Pixel toPixel(Color color) {
    const auto byte = [](float value) {
        return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace hm
