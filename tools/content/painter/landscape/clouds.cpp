// Clouds and mist: thin streaks from noise, and heaped clouds from rows of circles.
#include <algorithm>

#include "tools/content/painter/drawing/noise.h"
#include "tools/content/painter/landscape/view.h"

namespace hm::content {
namespace {

void paintWisps(View& view) {
    const Noise noise(view.random);
    const double tilt = view.between(-0.12, 0.12);
    // The streaks start no higher than a fifth of the way down to the horizon, and lower if the
    // calm part of the sky reaches far down.
    const double from = std::max(view.horizon * 0.2, view.calmAbove * 0.6);
    view.canvas.wash({0, from, view.width, view.horizon - from}, 3, [&](Point at) {
        // Runs from 0 at the top of the washed area to 1 at the horizon.
        const double low = (at.y - from) / (view.horizon - from);
        // Streaks crowd together towards the horizon, as they do in perspective.
        Point place{at.x / view.unit * 2.1, (at.y + at.x * tilt * (1 - low)) / view.unit * (8 + 3 * low)};
        // Shifts the sampling height by a second noise, so that the streaks waver instead of lying
        // straight.
        place.y += 0.7 * noise(Point(place.x * 1.7, place.y * 0.6) + 40.0, 2);
        const double cloud = noise(place, 5);
        // Compares the cloud with the noise slightly below it. Where it is denser than that it
        // turns bright, where thinner it sinks towards the sky's colour; a lead of 0.09 already
        // gives full brightness.
        const double underside = std::clamp(0.55 + 5 * (cloud - noise(place + Point(0, 0.16), 3)), 0.0, 1.0);
        const double nearSun = std::exp(-glm::distance(at, view.sun) / (view.unit * 0.4));
        const Colour bright = mix(view.palette.cloud, view.palette.light, nearSun);
        // Thins the streaks to 0.4 of their strength above the calm line, easing over a short
        // distance around it.
        const double quiet = mix(0.4, 1.0, glm::smoothstep(-0.04, 0.08, (at.y - view.calmAbove) / view.unit));
        return glm::dvec4(mix(mix(view.palette.sky[1], bright, 0.45), bright, underside),
                          0.8 * quiet * glm::smoothstep(0.5, 0.74, cloud) * glm::smoothstep(0.0, 0.45, low));
    });
}

// A heap with a flat base, bright on top and melting into the sky below.
void paintHeap(View& view, Point base, Point size, double alpha) {
    constexpr int kRounds = 11;
    Canvas& canvas = view.canvas;
    const SavedState saved(canvas);
    // The shapes below run past the base, and the lower edge of this clip cuts them flat.
    canvas.rectangle({base.x - size.x * 1.5, base.y - size.y * 2, size.x * 3, size.y * 2});
    cairo_clip(canvas);
    const Colour belly = mix(view.palette.cloud, view.palette.sky[2], 0.65);
    // The full-height tier comes first and the lower one is painted over it. The shift is zero for
    // the first and at most 0.225 of `size.x` for the second.
    for (const double tier : {1.0, 0.55}) {
        const double shift = view.between(-0.25, 0.25) * (1 - tier) * 2;
        for (int i = 0; i < kRounds; ++i) {
            // Each round gets a random place within its own eleventh of the width, so they spread
            // from -1 to 1 without bunching up.
            const double along = (i + view.between(0.2, 0.8)) / kRounds * 2 - 1;
            const double tall =
                size.y * tier * (0.12 + std::pow(1 - std::abs(along), 0.9) * view.between(0.6, 1.1));
            const double radius = std::min(tall * 0.6, size.x * view.between(0.16, 0.26));
            // Puts the top of the circle exactly `tall` above the base.
            const Point centre{base.x + (along + shift) * size.x, base.y - tall + radius};
            canvas.circle(centre, radius);
            // Fills the gap between the circle and the base.
            canvas.rectangle({centre.x - radius, centre.y, radius * 2, tall});
            canvas.ellipse({centre.x, base.y}, {size.x * 0.3, tall * 0.45});
            for (const double side : {-0.85, 0.85})
                canvas.circle(centre + Point{side, view.between(-0.1, 0.6)} * radius,
                              radius * view.between(0.4, 0.65));
        }
        // The whole tier is one path filled once, so overlapping circles do not add up to darker
        // patches, and the shading follows the tier's height rather than each circle.
        canvas.gradient({0, base.y - size.y * tier}, {0, base.y},
                        {{0, view.palette.cloud, alpha},
                         {0.55, mix(view.palette.cloud, belly, 0.5), alpha * 0.85},
                         {1, belly, alpha * 0.1}});
        canvas.fill();
    }
}

void paintPuffs(View& view) {
    constexpr int kCount = 4;
    // The top puff sits just below the calm line, but is held between 0.36 and 0.66 of the way
    // down to the horizon.
    const double highest =
        std::max(view.horizon * 0.36, std::min(view.calmAbove + view.unit * 0.14, view.horizon * 0.66));
    for (int i = 0; i < kCount; ++i) {
        const double low = double(i) / (kCount - 1);
        // Even puffs go to the left and odd ones to the right, which leaves the middle open.
        const Point base{view.columnAt(i % 2 ? view.between(0.7, 0.95) : view.between(0.05, 0.3)),
                         mix(highest, view.horizon - view.unit * 0.16, low)};
        // Puffs shrink from 1.1 to 0.6 of their size as they near the horizon, as if farther away.
        paintHeap(view, base, Point(0.25, 0.12) * view.unit * mix(1.1, 0.6, low), 0.85);
    }
}

void paintBank(View& view) {
    const double tallest = std::min(view.unit * 0.42, view.horizon - view.calmAbove);
    // The two sides come first, and the middle heap, at 0.45 of the height, is painted over them.
    for (const double x : {0.02, 0.98, 0.5}) {
        const double tall = tallest * (x == 0.5 ? 0.45 : view.between(0.75, 1));
        paintHeap(view, {view.width * x, view.horizon + view.unit * 0.02}, {view.width * 0.42, tall}, 0.85);
    }
}

}  // namespace

void paintClouds(View& view) {
    // Later kinds cover earlier ones, so the thin streaks stay behind the heaps. Each also draws
    // on the view's random numbers, so a new order would change the picture.
    if (view.has(SkyFeature::Wisps)) paintWisps(view);
    if (view.has(SkyFeature::Bank)) paintBank(view);
    if (view.has(SkyFeature::Puffs)) paintPuffs(view);
}

void paintMist(View& view, const Terrain& terrain) {
    const Noise noise(view.random);
    const double middle = view.rowAt(terrain.y), reach = terrain.rise * view.unit;
    const Colour colour = mix(view.haze(), view.palette.cloud, 0.5);
    view.canvas.wash({0, middle - reach, view.width, reach * 2}, 4, [&](Point at) {
        // Full along the middle row, fading to nothing at the upper and lower edges, so the washed
        // box leaves no visible border.
        const double body = 1 - glm::smoothstep(0.0, reach, std::abs(at.y - middle));
        // Sampling 16 against 2.5 stretches the patches to over six times as wide as they are
        // tall.
        return glm::dvec4(colour,
                          0.8 * body * glm::smoothstep(0.2, 0.8, noise(at / view.unit * Point(2.5, 16), 4)));
    });
}

}  // namespace hm::content
