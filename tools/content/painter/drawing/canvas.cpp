/*
 * Wraps a Cairo image surface and its context in shapes, fills, gradients and pixel access. Shape
 * methods only add to the current path, and a later fill paints it with whatever source was set
 * last. Methods that move or scale the coordinates do so under a SavedState, so callers get their
 * own back. Soft effects are built from the same pieces: glow from rings, and wash from a small
 * canvas stretched by draw.
 */
#include "tools/content/painter/drawing/canvas.h"

#include <algorithm>
#include <numbers>

namespace hm::content {

// The context needs the surface, so the order of the members matters: the surface is made first
// and released last.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context_(cairo_create(surface_.get()), cairo_destroy) {
    // Rows are also written directly, so Cairo must not take the surface for blank.
    cairo_surface_mark_dirty(surface_.get());
    cairo_set_line_cap(*this, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(*this, CAIRO_LINE_JOIN_ROUND);
}

// The stride is in bytes and may exceed the width, so the offset is added before the cast. The
// span points into the surface and must not outlive the canvas, and `y` is not checked.
std::span<uint32_t> Canvas::row(int y) const {
    unsigned char* bytes = cairo_image_surface_get_data(surface_.get());
    return {reinterpret_cast<uint32_t*>(bytes + y * cairo_image_surface_get_stride(surface_.get())),
            static_cast<size_t>(width_)};
}

void Canvas::colour(Colour colour, double alpha) {
    cairo_set_source_rgba(*this, colour.r, colour.g, colour.b, alpha);
}

// Takes over the caller's reference to the pattern. Cairo holds its own once the source is set, so
// ours is released here.
void Canvas::usePattern(cairo_pattern_t* pattern, const std::vector<Stop>& stops) {
    for (const auto& [at, colour, alpha] : stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, alpha);
    cairo_set_source(*this, pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::gradient(Point from, Point to, const std::vector<Stop>& stops) {
    usePattern(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

void Canvas::rings(Point centre, double radius, const std::vector<Stop>& stops) {
    usePattern(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

void Canvas::polygon(const Outline& outline) {
    // Without a current point the first line_to only moves there, so the outline is not tied to an
    // earlier shape.
    cairo_new_sub_path(*this);
    for (const Point point : outline) cairo_line_to(*this, point.x, point.y);
    cairo_close_path(*this);
}

// Draws a unit circle through a scaled matrix. The path keeps its shape when the matrix is
// restored, so a later stroke has an even width. Neither radius may be zero, since Cairo refuses a
// matrix it cannot invert.
void Canvas::ellipse(Point centre, Point radii, double angle) {
    const SavedState saved(*this);
    cairo_translate(*this, centre.x, centre.y);
    cairo_rotate(*this, angle);
    cairo_scale(*this, radii.x, radii.y);
    cairo_new_sub_path(*this);
    cairo_arc(*this, 0, 0, 1, 0, 2 * std::numbers::pi);
}

void Canvas::rectangle(Box box) {
    cairo_rectangle(*this, box.x, box.y, box.width, box.height);
}

// The two edges bow to either side of `bend`. A quadratic curve goes half as far as its control
// point, so offsets of `breadth` each way make the blade about `breadth` wide in the middle.
// `root` and `tip` must differ, or there is no direction to normalise.
void Canvas::blade(Point root, Point bend, Point tip, double breadth) {
    const Point along = glm::normalize(tip - root);
    const Point across = Point(-along.y, along.x) * breadth;
    const auto edge = [this](Point from, Point control, Point to) {
        // Cairo has only cubic curves; control points two thirds of the way to the quadratic one
        // give the same curve.
        const Point first = mix(from, control, 2.0 / 3), second = mix(to, control, 2.0 / 3);
        cairo_curve_to(*this, first.x, first.y, second.x, second.y, to.x, to.y);
    };
    cairo_move_to(*this, root.x, root.y);
    edge(root, bend - across, tip);
    edge(tip, bend + across, root);
    cairo_close_path(*this);
}

void Canvas::fill() {
    cairo_fill(*this);
}

void Canvas::fill(Colour paint, double alpha) {
    colour(paint, alpha);
    fill();
}

void Canvas::stroke(const Outline& line, double breadth) {
    // Drops any unfinished path, which would otherwise be stroked along with the line.
    cairo_new_path(*this);
    for (const Point point : line) cairo_line_to(*this, point.x, point.y);
    cairo_set_line_width(*this, breadth);
    cairo_stroke(*this);
}

void Canvas::glow(Point centre, Point radii, Colour colour, double alpha) {
    constexpr int kSteps = 10;
    std::vector<Stop> stops;
    for (int step = 0; step <= kSteps; ++step) {
        const double at = double(step) / kSteps;
        // Cairo blends evenly between stops, so eleven of them follow the curve closely. Halfway
        // out about 0.22 of `alpha` is left.
        stops.push_back({at, colour, alpha * std::pow(1 - at, 2.2)});
    }
    const SavedState saved(*this);
    cairo_translate(*this, centre.x, centre.y);
    // Scaling the unit circle turns the round gradient into an ellipse. The square around it is
    // painted too, but the last stop is clear, so its corners do not show.
    cairo_scale(*this, radii.x, radii.y);
    rings({0, 0}, 1, stops);
    rectangle({-1, -1, 2, 2});
    fill();
}

void Canvas::draw(const Canvas& other, Box box, double alpha) {
    const SavedState saved(*this);
    rectangle(box);
    cairo_clip(*this);
    cairo_translate(*this, box.x, box.y);
    cairo_scale(*this, box.width / other.width_, box.height / other.height_);
    cairo_set_source_surface(*this, other.surface_.get(), 0, 0);
    // Repeats the edge pixels, so that stretching does not blend the border with transparency.
    // This belongs to the current source and must follow the call that sets it; the clip keeps the
    // repeated pixels inside `box`.
    cairo_pattern_set_extend(cairo_get_source(*this), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(*this, alpha);
}

void Canvas::wash(Box box, int grain, const std::function<glm::dvec4(Point)>& shade) {
    // The extra pixel keeps the small canvas from being empty. A box 100 wide with a grain of 3
    // gets 34 columns, each about 2.94 wide.
    Canvas coarse(int(box.width / grain) + 1, int(box.height / grain) + 1);
    const Point step(box.width / coarse.width_, box.height / coarse.height_);
    for (int y = 0; y < coarse.height_; ++y) {
        const auto pixels = coarse.row(y);
        for (int x = 0; x < coarse.width_; ++x) {
            const glm::dvec4 paint = shade(Point(box.x, box.y) + Point(x + 0.5, y + 0.5) * step);
            pixels[x] = pack(Colour(paint), paint.a);
        }
    }
    draw(coarse, box);
}

Canvas Canvas::part(Box box) const {
    Canvas piece(int(box.width), int(box.height));
    // Draws the whole canvas at its own size, shifted so that the corner of `box` lands on 0, 0.
    // Whatever lies outside the source stays transparent.
    piece.draw(*this, {-box.x, -box.y, double(width_), double(height_)});
    return piece;
}

uint32_t pack(Colour colour, double alpha) {
    // Colours are multiplied by alpha, and no channel may exceed the alpha byte. A channel of 0.5
    // at alpha 0.5 becomes 64 beside an alpha of 128, both rounded.
    const double scale = std::clamp(alpha, 0.0, 1.0) * 255;
    const glm::uvec3 bytes(glm::clamp(colour, 0.0, 1.0) * scale + 0.5);
    return uint32_t(scale + 0.5) << 24 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

}  // namespace hm::content
