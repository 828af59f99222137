// A Cairo surface with the few strokes the painter makes again and again. Shapes are added to the current
// path, then filled or stroked with the current source, as in Cairo itself, to which a canvas converts.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "tools/content/painter/drawing/colour.h"

namespace hm::content {

using Point = glm::dvec2;
using Outline = std::vector<Point>;

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Stop {
    double at;
    Colour colour;
    double alpha = 1;
};

class Canvas {
public:
    Canvas(int width, int height);
    operator cairo_t*() const { return context_.get(); }

    int width() const { return width_; }
    int height() const { return height_; }
    Box bounds() const { return {0, 0, double(width_), double(height_)}; }

    // Premultiplied ARGB, as Cairo keeps it.
    std::span<uint32_t> row(int y) const;

    void colour(Colour colour, double alpha = 1);
    void gradient(Point from, Point to, const std::vector<Stop>& stops);

    void polygon(const Outline& outline);
    void ellipse(Point centre, Point radii, double angle = 0);
    void circle(Point centre, double radius) { ellipse(centre, Point(radius)); }
    void rectangle(Box box);
    // A pointed leaf or blade from `root` to `tip`, bowed towards `bend`.
    void blade(Point root, Point bend, Point tip, double breadth);

    void fill();
    void fill(Colour colour, double alpha = 1);
    void stroke(const Outline& line, double breadth);
    // Light that fades from `centre` to nothing at `radii`.
    void glow(Point centre, Point radii, Colour colour, double alpha);
    void rings(Point centre, double radius, const std::vector<Stop>& stops);

    // Stretches another canvas over `box`.
    void draw(const Canvas& other, Box box, double alpha = 1);
    // Lays soft shapes over `box`; `shade` gives the colour and alpha at a point, and is asked once for each
    // square of `grain` pixels.
    void wash(Box box, int grain, const std::function<glm::dvec4(Point)>& shade);

    Canvas part(Box box) const;

private:
    void usePattern(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    int width_, height_;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

// Clips, transforms and operators set while this lives are undone when it ends.
class SavedState {
public:
    explicit SavedState(Canvas& canvas) : canvas_(canvas) { cairo_save(canvas_); }
    SavedState(const SavedState&) = delete;
    ~SavedState() { cairo_restore(canvas_); }

private:
    Canvas& canvas_;
};

uint32_t pack(Colour colour, double alpha = 1);
inline Colour unpack(uint32_t pixel) {
    return Colour((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff) / 255.0;
}

}  // namespace hm::content
