// Turns shapes, pictures and glyphs into a draw list. Shapes are given in an object's local units and get
// a rim one pixel wide that fades out, which keeps their edges smooth at any size.
#pragma once

#include <array>
#include <span>

#include "platform/render/draw_list.h"

namespace hm {

class Font;

// Radii; one larger than half the shorter side makes a pill or a disc.
struct Corners {
    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : radii{topRight, topLeft, bottomLeft, bottomRight} {}

    std::array<float, 4> radii;  // anticlockwise from the top right
};

constexpr float kRound = 1e6f;

class Painter {
public:
    explicit Painter(DrawList& list);

    // The object being drawn: its local units to pixels, its group alpha, and its mask in pixels.
    Affine toPixels;
    float alpha = 1;
    Rect clip;

    // Pixels to a unit of the object's canvas, whatever the object's own passing scale.
    float restingZoom = 1;

    // A capture is a single picture, so nothing in it is treated as being in motion.
    bool still = false;

    void box(const Rect& rect, Corners corners, Color top, Color bottom);
    void frame(const Rect& rect, Corners corners, float thickness, Color color);
    // `hollow` leaves out the middle, which an opaque shape is about to cover.
    void shadow(const Rect& rect, Corners corners, float blur, Color color, bool hollow);
    void circle(Vec2 centre, float radius, Color color);
    void glow(Vec2 centre, float radius, Color color);
    // Anticlockwise points, all of which can be seen from their centre.
    void polygon(std::span<const Vec2> points, Color color);
    void stroke(std::span<const Vec2> points, float width, Color color);

    // `uv.min` is the top left of the part shown.
    void picture(const std::shared_ptr<const Picture>& picture, const Rect& rect, Corners corners,
                 const Rect& uv, Color tint);

    // `size` is the em in local units. It is drawn from an image of `imageSize` pixels; when that is the
    // size on screen, the image is placed on whole pixels and stays sharp.
    void glyph(Font& font, uint32_t id, Vec2 pen, float size, float imageSize, Color color);

private:
    // A point of a closed outline, and the way outward from it.
    struct Edge {
        Vec2 point, normal;
    };

    // The outline moved outward by `offset` local units, at a share of its colour.
    struct Ring {
        float offset, alpha;
    };

    struct Paint {
        Color top, bottom;
        Rect rect;
        std::shared_ptr<const Picture> picture;
        Rect uv;
    };

    float pixel() const { return 1 / std::max(toPixels.meanScale(), 1e-6f); }
    bool isLarge(const Rect& rect) const;
    // With `sharpSquares`, a corner that is not rounded gets no rim, and nor do the sides between two such.
    void outlineBox(const Rect& rect, Corners corners, bool sharpSquares = false);
    bool upright(const Rect& rect) const;
    void addArc(Vec2 centre, float radius, Vec2 from);  // a quarter, anticlockwise
    void fillOutline(const Paint& paint);
    void addRings(std::initializer_list<Ring> rings, bool filled, const Paint& paint);
    void addQuad(const std::array<Vec2, 4>& pixels, const Rect& uv, Color color);
    void useBatch(const std::shared_ptr<const Picture>& picture, bool opaque = false);
    void closeBatch();

    DrawList& list_;
    std::vector<Edge> outline_;
};

}  // namespace hm
