// A frame as triangles in pixel coordinates, ready for the GPU or for the software renderer. Shapes and
// glyphs share one texture, so most of a screen is a handful of batches.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/geometry.h"

namespace hm {

// A bitmap that can be drawn. A renderer may keep a copy of it for as long as the picture lives.
struct Picture {
    explicit Picture(Bitmap pixels);

    Bitmap bitmap;
    bool opaque;

    // Only the glyph atlas changes. These are the rows that a renderer has yet to copy; it resets them.
    mutable int changedFrom = 0;
    mutable int changedTo = 0;
    void noteChange(int fromRow, int toRow);
};

struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

struct Batch {
    std::shared_ptr<const Picture> picture;  // none for plain colour
    Rect clip;
    int firstIndex = 0;
    int indexCount = 0;
    bool opaque = false;  // nothing in it needs blending

    bool operator==(const Batch&) const = default;
};

struct DrawList {
    void reset(Vec2 pixels, Color clearColor);

    Vec2 size{0};
    Pixel background;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

Pixel toPixel(Color color);

}  // namespace hm
