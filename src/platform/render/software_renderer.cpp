/*
 * Draws a draw list into a bitmap on the processor, batch by batch in list order, so that later
 * shapes cover earlier ones. Each triangle is cut into rows of pixels by scan, while Slope gives
 * the colour and texture place at each pixel centre. The results are blended with straight alpha
 * onto a target that stays opaque throughout. Clips are cut to the target before anything is
 * drawn, and the pixel loops rely on that instead of checking bounds.
 */
#include "platform/render/software_renderer.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/render/glyph_atlas.h"

namespace hm {
namespace {

// Pixels are worked on as words, two channels to a multiplication.
constexpr uint32_t kEvenBytes = 0x00ff00ff;
constexpr uint32_t kAlphaByte = std::bit_cast<uint32_t>(Pixel{0, 0, 0, 255});

// `share` runs from 0 to 256.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t share) {
    // A channel's sum is at most 255 * 256, which fits in 16 bits, so nothing spills into its
    // neighbour. A share of 256 gives exactly b, and 128 between 0 and 200 gives 100.
    const uint32_t even = (a & kEvenBytes) * (256 - share) + (b & kEvenBytes) * share;
    const uint32_t odd = (a >> 8 & kEvenBytes) * (256 - share) + (b >> 8 & kEvenBytes) * share;
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

inline uint32_t word(Pixel pixel) {
    return std::bit_cast<uint32_t>(pixel);
}

inline void blend(Pixel& target, Pixel source) {
    // Adding the top bit stretches alpha from 0 to 255 into 0 to 256, so that 255 replaces the
    // target entirely and 0 leaves its colour alone.
    target = std::bit_cast<Pixel>(mix(word(target), word(source), source.a + (source.a >> 7)) | kAlphaByte);
}

// u and v are in 256ths of a pixel.
inline Pixel sample(const Bitmap& bitmap, int u, int v) {
    u = std::clamp(u, 0, (bitmap.width - 1) << 8);
    v = std::clamp(v, 0, (bitmap.height - 1) << 8);
    const Pixel* above = &bitmap.at(u >> 8, v >> 8);
    // The next row or column is read only for a fraction above zero. The clamp leaves none at the
    // last ones, so nothing past the bitmap is touched.
    const Pixel* below = v & 255 ? above + bitmap.width : above;
    const int right = u & 255 ? 1 : 0;
    return std::bit_cast<Pixel>(mix(mix(word(above[0]), word(above[right]), u & 255),
                                    mix(word(below[0]), word(below[right]), u & 255), v & 255));
}

inline Pixel tinted(Pixel a, Pixel b) {
    // Adding 255 before the shift keeps white neutral: 255 times 100 gives 100, and 255 times 255
    // gives 255.
    const auto times = [](int x, int y) { return static_cast<uint8_t>((x * y + 255) >> 8); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

// A quantity that varies linearly over a triangle.
template <class Value>
struct Slope {
    // Solves for the change per pixel in x and y from the differences along two sides. The area is
    // divided by, so drawTriangle turns away flat triangles first.
    Slope(const std::array<Vec2, 3>& p, Value a, Value b, Value c) : origin(p[0]), base(a) {
        const Vec2 ab = p[1] - p[0], ac = p[2] - p[0];
        const float area = ab.x * ac.y - ab.y * ac.x;
        perX = ((b - a) * ac.y - (c - a) * ab.y) / area;
        perY = ((c - a) * ab.x - (b - a) * ac.x) / area;
    }

    Value at(int x, int y) const {
        return base + perX * (x + 0.5f - origin.x) + perY * (y + 0.5f - origin.y);
    }

    Vec2 origin;
    Value base, perX, perY;
};

// Calls `fill(y, from, to)` for the pixels whose centres lie in the triangle. An edge shared by two
// triangles is computed the same way for both, so no pixel is drawn twice or missed.
template <class Fill>
void scan(std::array<Vec2, 3> p, const Rect& clip, const Fill& fill) {
    // In sorted order an edge is always followed from its upper end to its lower, whichever
    // triangle it belongs to, so the rounding comes out the same.
    std::ranges::sort(p, {}, [](Vec2 point) { return std::pair(point.y, point.x); });
    const auto pixel = [](float at, float least, float most) {
        // Gives the first pixel whose centre is at or beyond `at`: 2.5 gives 2 and 2.6 gives 3. As
        // ranges leave out their end, a centre right on a shared edge goes to one side only.
        return static_cast<int>(std::ceil(std::clamp(at, least, most) - 0.5f));
    };
    const auto crossing = [](Vec2 a, Vec2 b, float y) { return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); };
    const int end = pixel(p[2].y, clip.min.y, clip.max.y);
    for (int y = pixel(p[0].y, clip.min.y, clip.max.y); y < end; ++y) {
        const float centre = y + 0.5f, a = crossing(p[0], p[2], centre);
        // Choosing the side by the row's centre also means that a level edge is never used, which
        // would divide by zero.
        const float b = centre < p[1].y ? crossing(p[0], p[1], centre) : crossing(p[1], p[2], centre);
        fill(y, pixel(std::min(a, b), clip.min.x, clip.max.x), pixel(std::max(a, b), clip.min.x, clip.max.x));
    }
}

void drawTriangle(Bitmap& target, const Batch& batch, const Rect& clip, const Vertex& a, const Vertex& b,
                  const Vertex& c) {
    const std::array<Vec2, 3> p{a.position, b.position, c.position};
    const float area = Affine{p[1] - p[0], p[2] - p[0]}.determinant();
    if (!std::isfinite(area) || std::abs(area) < 1e-4f) return;

    static const Bitmap kNone;
    const Bitmap& texture = batch.picture ? batch.picture->bitmap : kNone;
    // Vertices that all sit on the white spot are plain colour, and the texture need not be read.
    const bool textured = a.uv != GlyphAtlas::kWhiteSpot || b.uv != a.uv || c.uv != a.uv;
    const bool even = a.color == b.color && a.color == c.color;
    // The half makes the later cast to whole bytes round instead of cut off.
    const auto channels = [](Pixel color) { return glm::vec4(color.r, color.g, color.b, color.a) + 0.5f; };
    const Slope<glm::vec4> colors(p, channels(a.color), channels(b.color), channels(c.color));
    const Vec2 texels = Vec2(texture.width, texture.height) * 256.f;
    // In sample a whole coordinate is the centre of a texel, so half a texel, 128, is taken off;
    // the 0.5 given back rounds the cast. A picture drawn pixel for pixel starts at 0.5, which
    // becomes exactly texel 0.
    const Slope<Vec2> places(p, a.uv * texels - 127.5f, b.uv * texels - 127.5f, c.uv * texels - 127.5f);

    scan(p, clip, [&](int y, int from, int to) {
        Pixel* row = &target.at(0, y);
        if (even && !textured) {
            for (int x = from; x < to; ++x) blend(row[x], a.color);
            return;
        }
        // White leaves a texel as it is, so the multiplication can be skipped.
        const bool plain = even && a.color == Pixel{255, 255, 255, 255};
        Vec2 place = places.at(from, y);
        for (int x = from; x < to; ++x, place += places.perX) {
            Pixel color = a.color;
            if (!even) color = std::bit_cast<Pixel>(glm::u8vec4(glm::clamp(colors.at(x, y), 0.f, 255.f)));
            if (textured) {
                const Pixel texel = sample(texture, static_cast<int>(place.x), static_cast<int>(place.y));
                color = plain ? texel : tinted(texel, color);
            }
            blend(row[x], color);
        }
    });
}

}  // namespace

Bitmap renderInSoftware(const DrawList& list) {
    Pixel background = list.background;
    // The target has to start opaque, as blend writes full alpha only where something is drawn.
    background.a = 255;
    Bitmap target(static_cast<int>(list.size.x), static_cast<int>(list.size.y), background);
    for (const Batch& batch : list.batches) {
        const Rect clip = batch.clip.within({{0, 0}, Vec2(target.width, target.height)});
        if (clip.empty()) continue;
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3)
            drawTriangle(target, batch, clip, list.vertices[list.indices[i]],
                         list.vertices[list.indices[i + 1]], list.vertices[list.indices[i + 2]]);
    }
    return target;
}

}  // namespace hm
