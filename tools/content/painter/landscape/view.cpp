/*
 * Sets the measures, the light and the depth colours that the painters share, and answers where a
 * finished ground lies and how it is coloured there.
 */
#include "tools/content/painter/landscape/view.h"

#include <algorithm>

namespace hm::content {

// The unit is computed from width, height and horizon, so those members must stay declared before
// it. The chance sun is drawn even when the landscape fixes one, which leaves later draws the same
// either way.
View::View(Canvas& canvas, const Landscape& landscape)
    : canvas(canvas),
      palette(landscape.palette),
      random(landscape.seed),
      width(canvas.width()),
      height(canvas.height()),
      horizon(height * landscape.horizon),
      unit(std::sqrt(width * (height - horizon))),
      calmAbove(height * landscape.calmAbove),
      mirrored(landscape.mirrored) {
    const double side = random.below(2) ? 1 : -1;
    sun.x = width * (0.5 + side * between(0.08, 0.24));
    sun.y = std::max(horizon - unit * between(0.13, 0.2), calmAbove + unit * 0.15);
    if (landscape.sun) sun = *landscape.sun * Point(width, height);
}

Colour View::shade(double depth) const {
    const auto& [far, middle, near] = palette.land;
    depth = std::clamp(depth, 0.0, 1.0);
    return depth < 0.5 ? mix(far, middle, depth * 2) : mix(middle, near, depth * 2 - 1);
}

Colour View::lit(Colour own, double depth) const {
    return mix(own * palette.ambient, shade(depth), mix(0.5, 0.1, std::min(depth * 1.6, 1.0)));
}

Colour View::haze() const {
    return mix(palette.land[0], palette.sky[3], 0.55);
}

// Takes the nearest point without blending. It needs a crest that is evenly spaced and starts at
// column 0.
double Ground::rowAt(double x) const {
    const double place = std::clamp(x / crest.back().x, 0.0, 1.0) * double(crest.size() - 1);
    return crest[std::lround(place)].y;
}

Colour Ground::colourAt(double row) const {
    return mix(topColour, footColour, std::clamp((row - top) / (foot - top), 0.0, 1.0));
}

}  // namespace hm::content
