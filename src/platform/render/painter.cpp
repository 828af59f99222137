/*
 * Builds a shape as a closed outline of points with outward directions, then lays rings along it,
 * each moved by an offset and given a share of the colour. The outline is scratch space, refilled
 * for each shape before addRings turns it into vertices and triangles. Glyphs, and unturned
 * pictures with square corners, skip the rings and become one quad. Either way useBatch comes
 * first, then the indices, then closeBatch, which counts them into the last batch. Local units
 * have y upward.
 */
#include "platform/render/painter.h"

#include <algorithm>

#include "platform/render/font.h"
#include "platform/render/glyph_atlas.h"

namespace hm {
namespace {

constexpr int kMostSteps = 24;
constexpr float kLargestSubpixelGlyph = 56;  // pixels

// The directions of a quarter circle in `steps` steps, worked out once.
std::span<const Vec2> quarterCircle(int steps) {
    // Entry n holds n + 1 directions, since both ends of the quarter are included; entry 0 stays
    // empty, so steps must be at least 1.
    static const auto tables = [] {
        std::array<std::vector<Vec2>, kMostSteps + 1> all;
        for (int count = 1; count <= kMostSteps; ++count)
            for (int i = 0; i <= count; ++i) all[count].push_back(unitAt(90.f * i / count));
        return all;
    }();
    return tables[steps];
}

// Multiplies the two as complex numbers, which adds their angles; with `by` of length 1 the length
// is kept.
Vec2 turned(Vec2 direction, Vec2 by) {
    return {direction.x * by.x - direction.y * by.y, direction.x * by.y + direction.y * by.x};
}

// Anticlockwise from the right, in step with the order of Corners::radii, so one index serves for
// both.
constexpr std::array<Vec2, 4> kQuarterTurns{Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}};

}  // namespace

// The clip is taken from the list's size now, so the list must be reset before a painter is made
// for it.
Painter::Painter(DrawList& list) : clip{{0, 0}, list.size}, list_(list) {}

void Painter::useBatch(const std::shared_ptr<const Picture>& picture, bool opaque) {
    const Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
    // Only the last batch can be extended, as joining an earlier one would change what is drawn
    // over what.
    if (last && last->picture == picture && last->clip == clip && last->opaque == opaque) return;
    list_.batches.push_back({picture, clip, static_cast<int>(list_.indices.size()), 0, opaque});
}

// Small shapes take their colour from the atlas, and so share a batch with the text around them. A large one
// is worth a batch of its own, which reads no texture at all.
bool Painter::isLarge(const Rect& rect) const {
    // The determinant is the factor by which the transform scales areas, so this compares pixels
    // whatever the zoom.
    constexpr float kLargePixels = 200 * 200;
    return rect.width() * rect.height() * std::abs(toPixels.determinant()) > kLargePixels;
}

void Painter::closeBatch() {
    Batch& batch = list_.batches.back();
    batch.indexCount = static_cast<int>(list_.indices.size()) - batch.firstIndex;
}

void Painter::addArc(Vec2 centre, float radius, Vec2 from) {
    // Steps grow with the square root of the radius in pixels: 16 pixels give 6 steps, and 256
    // reach the most, 24. The limit of 99 is applied before the cast, as a float too large for an
    // int has no defined conversion.
    const int steps =
        std::clamp(static_cast<int>(std::min(1.5f * std::sqrt(radius / pixel()), 99.f)), 1, kMostSteps);
    for (Vec2 step : quarterCircle(steps)) {
        const Vec2 normal = turned(step, from);
        outline_.push_back({centre + normal * radius, normal});
    }
}

void Painter::outlineBox(const Rect& rect, Corners corners, bool sharpSquares) {
    outline_.clear();
    const Vec2 half = rect.size() / 2.f;
    for (int i = 0; i < 4; ++i) {
        // Goes through (1, 1), (-1, 1), (-1, -1) and (1, -1). As the direction of a square corner
        // this is longer than 1 on purpose: moving the corner by it moves both of its sides by the
        // full offset. A zero direction instead keeps the corner in place in every ring.
        const Vec2 toCorner = turned({1, 1}, kQuarterTurns[i]);
        const float radius = std::min({corners.radii[i], half.x, half.y});
        if (radius > 0)
            addArc(rect.centre() + toCorner * (half - radius), radius, kQuarterTurns[i]);
        else
            outline_.push_back({rect.centre() + toCorner * half, sharpSquares ? Vec2(0) : toCorner});
    }
}

void Painter::addRings(std::initializer_list<Ring> rings, bool filled, const Paint& paint) {
    useBatch(paint.picture ? paint.picture : isLarge(paint.rect) ? nullptr : glyphAtlas().picture());
    // Vertices are added ring by ring, so point i of ring k is at first + k * count. The triangles
    // below rely on that.
    const int count = static_cast<int>(outline_.size()), first = static_cast<int>(list_.vertices.size());
    const bool even = paint.top == paint.bottom && !paint.picture;
    for (const Ring& ring : rings) {
        const Pixel color = toPixel(paint.top.faded(alpha * ring.alpha));
        for (const Edge& edge : outline_) {
            const Vec2 point = edge.point + edge.normal * ring.offset;
            Vertex& vertex =
                list_.vertices.emplace_back(Vertex{toPixels(point), color, GlyphAtlas::kWhiteSpot});
            if (even) continue;
            // The share runs from 0 at the top left to 1 at the bottom right. Rim points lie
            // outside the rect, hence the clamp, which keeps a picture's rim from reading beyond
            // its part of the texture.
            const Vec2 across =
                Vec2(point.x - paint.rect.min.x, paint.rect.max.y - point.y) / paint.rect.size();
            const Vec2 share = glm::clamp(across, 0.f, 1.f);
            if (paint.picture)
                vertex.uv = paint.uv.min + paint.uv.size() * share;
            else
                vertex.color = toPixel(paint.top.toward(paint.bottom, share.y).faded(alpha * ring.alpha));
        }
    }

    auto& indices = list_.indices;
    const auto triangle = [&](int a, int b, int c) {
        indices.push_back(first + a);
        indices.push_back(first + b);
        indices.push_back(first + c);
    };
    // Halving the outline again and again gives a few large triangles, which draw faster than a thin fan.
    for (int stride = 1; filled && stride < count; stride *= 2)
        for (int i = 0; i + stride < count; i += 2 * stride)
            if (const int end = i + 2 * stride < count ? i + 2 * stride : 0; end != i)
                triangle(i, i + stride, end);
    // Joins each ring to the next with two triangles a side. `previous` starts at the last point,
    // which closes the outline.
    for (int inner = 0; inner < count * (std::ssize(rings) - 1); inner += count)
        for (int i = 0, previous = count - 1; i < count; previous = i++) {
            triangle(inner + previous, inner + i, inner + count + i);
            triangle(inner + previous, inner + count + i, inner + count + previous);
        }
    closeBatch();
}

// The colour fades from half a pixel inside the edge to half a pixel outside, so the edge itself
// is at half strength. At 2 pixels to a unit the rim is 0.25 units either way.
void Painter::fillOutline(const Paint& paint) {
    const float rim = pixel() / 2;
    addRings({{-rim, 1}, {rim, 0}}, true, paint);
}

// Upright and not a sliver, where a side without a rim still lands on whole pixels.
bool Painter::upright(const Rect& rect) const {
    return toPixels.x.y == 0 && toPixels.y.x == 0 && std::min(rect.width(), rect.height()) > 3 * pixel();
}

void Painter::box(const Rect& rect, Corners corners, Color top, Color bottom) {
    if (rect.empty() || (top.a <= 0 && bottom.a <= 0)) return;
    // An upright box has a rim only at its rounded corners: without one, two boxes that meet along a
    // straight side show no seam, where two rims, or a rim over a plain side, draw a line.
    const bool sharp = upright(rect);
    outlineBox(rect, corners, sharp);
    const Paint paint{top, bottom, rect};
    // Four points mean that no corner is rounded, since even the shortest arc adds two. Then no
    // ring would fade anywhere, and one is enough.
    if (outline_.size() == 4 && sharp)
        addRings({{0, 1}}, true, paint);
    else
        fillOutline(paint);
}

void Painter::frame(const Rect& rect, Corners corners, float thickness, Color color) {
    if (rect.empty()) return;
    outlineBox(rect, corners);
    // The line is at least one pixel thick, so that the two inner rings can meet but not cross: at
    // one pixel the offsets are -1.5, -0.5, -0.5 and 0.5 pixels.
    const float rim = pixel() / 2, inner = -std::max(thickness, 2 * rim);
    addRings({{inner - rim, 0}, {inner + rim, 1}, {-rim, 1}, {rim, 0}}, false, {color, color});
}

void Painter::shadow(const Rect& rect, Corners corners, float blur, Color color, bool hollow) {
    if (rect.empty()) return;
    // The first ring moves inward by the whole blur. A corner with a smaller radius would be
    // turned inside out by that, so radii are raised first; outlineBox still limits them to half
    // the box.
    for (float& radius : corners.radii) radius = std::max(radius, blur);
    outlineBox(rect, corners);
    addRings({{-blur, 1}, {blur * 0.35f, 0.2f}, {blur, 0}}, !hollow, {color, color});
}

void Painter::circle(Vec2 centre, float radius, Color color) {
    box(Rect::around(centre, Vec2(2 * radius)), kRound, color, color);
}

// All the points sit on the centre and differ only in direction, so a ring's offset is its radius.
// Each quarter leaves out its last direction, which begins the next one, and that gives 12 points
// 30 degrees apart.
void Painter::glow(Vec2 centre, float radius, Color color) {
    outline_.clear();
    for (Vec2 turn : kQuarterTurns)
        for (Vec2 step : quarterCircle(3).first(3)) outline_.push_back({centre, turned(step, turn)});
    addRings({{radius * 0.16f, 1}, {radius * 0.4f, 0.3f}, {radius, 0}}, true, {color, color});
}

// Each point's direction is its whole way from the centre, so ring offsets here are shares of that
// way and not local units: -1 is the centre itself. There must be at least one point.
void Painter::polygon(std::span<const Vec2> points, Color color) {
    Vec2 centre{0};
    for (Vec2 point : points) centre += point / static_cast<float>(points.size());

    // The first ring is drawn in to the centre, so the shape need not be convex.
    outline_.clear();
    for (Vec2 point : points) outline_.push_back({point, point - centre});
    // Half a pixel as a share of the first point's distance: at 20 pixels it is 0.025. Points
    // further out get a wider rim in proportion.
    const float rim = std::min(pixel() / std::max(glm::distance(points[0], centre), 1e-3f), 1.f) / 2;
    addRings({{-1, 1}, {-rim, 1}, {rim, 0}}, false, {color, color});
}

// Draws each segment as a pill of its own, whose round ends fill the bends between segments. A
// segment without length becomes a dot, and a single point draws nothing.
void Painter::stroke(std::span<const Vec2> points, float width, Color color) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 way = points[i + 1] - points[i];
        const Vec2 ahead = glm::length(way) > 1e-5f ? glm::normalize(way) : Vec2(1, 0);
        outline_.clear();
        for (int quarter = 0; quarter < 4; ++quarter) {
            // The arcs go anticlockwise from straight ahead, so the first and last quarters round
            // the far end and the middle two the near one.
            const Vec2 end = quarter == 0 || quarter == 3 ? points[i + 1] : points[i];
            addArc(end, width / 2, turned(ahead, kQuarterTurns[quarter]));
        }
        fillOutline({color, color});
    }
}

// The corners go top left, top right, bottom right, bottom left, to match the texture coordinates.
// The caller must have chosen the batch already.
void Painter::addQuad(const std::array<Vec2, 4>& pixels, const Rect& uv, Color color) {
    const int first = static_cast<int>(list_.vertices.size());
    const std::array<Vec2, 4> corners{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    const Pixel tint = toPixel(color.faded(alpha));
    for (int i = 0; i < 4; ++i) list_.vertices.push_back({pixels[i], tint, corners[i]});
    for (int corner : {0, 1, 2, 0, 2, 3}) list_.indices.push_back(first + corner);
    closeBatch();
}

void Painter::picture(const std::shared_ptr<const Picture>& picture, const Rect& rect, Corners corners,
                      const Rect& uv, Color tint) {
    if (rect.empty()) return;
    outlineBox(rect, corners, upright(rect));
    // A rounded or turned picture needs a soft rim, and so goes through the outline.
    if (outline_.size() > 4 || toPixels.x.y != 0) return fillOutline({tint, tint, rect, picture, uv});

    // With no rim, blending is needed only for see-through pixels, a tint or a fading group.
    useBatch(picture, picture->opaque && tint.a * alpha >= 1);
    addQuad({toPixels({rect.min.x, rect.max.y}), toPixels(rect.max), toPixels({rect.max.x, rect.min.y}),
             toPixels(rect.min)},
            uv, tint);
}

void Painter::glyph(Font& font, uint32_t id, Vec2 pen, float size, float imageSize, Color color) {
    // Image pixels, with y downward, to screen pixels.
    const float unit = size / imageSize;
    Affine place{toPixels.x * unit, toPixels.y * -unit, toPixels(pen)};
    int subpixel = 0;
    // At a scale of 1 the image is shown pixel for pixel, so its place is snapped; otherwise it is
    // scaled and left where it falls.
    if (std::abs(place.x.x - 1) < 0.002f && std::abs(place.y.y - 1) < 0.002f) {
        // Large glyphs gain nothing from subpixel places, and three of each would crowd the atlas.
        const float x = imageSize > kLargestSubpixelGlyph ? std::round(place.origin.x) : place.origin.x;
        // At x = 10.4 there are 31 thirds, which is pixel 10 and subpixel 1. The floor keeps the
        // subpixel from 0 to 2 left of zero too: -1 third is pixel -1 and subpixel 2.
        const float steps = std::round(x * Font::kSubpixels);
        place = {.origin = {std::floor(steps / Font::kSubpixels), std::round(place.origin.y)}};
        subpixel = static_cast<int>(steps - place.origin.x * Font::kSubpixels);
    }
    // This must come before useBatch: it may restart the atlas, and the batch has to hold the
    // picture that these coordinates belong to. A blank glyph, such as a space, has no size and
    // adds nothing.
    const GlyphImage& image = font.image(id, imageSize, subpixel);
    if (image.size.x == 0) return;
    const Vec2 a = image.corner, b = a + image.size;
    useBatch(glyphAtlas().picture());
    addQuad({place(a), place({b.x, a.y}), place(b), place({a.x, b.y})}, image.uv, color);
}

}  // namespace hm
