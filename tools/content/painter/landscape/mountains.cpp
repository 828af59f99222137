// Land that is painted one form at a time, each with a lit and a shaded face: peaks and dunes.
#include <algorithm>

#include "tools/content/painter/drawing/noise.h"
#include "tools/content/painter/landscape/view.h"

namespace hm::content {
namespace {

// The summits of one range, tallest first, so that the lower ones stand in front.
Outline summits(View& view, const Terrain& terrain) {
    const double base = view.rowAt(terrain.y), span = terrain.span * view.unit;
    // The cap keeps the tallest summit from rising into the rows kept quiet for text.
    const double rise = std::min(terrain.rise * view.unit, base - view.calmAbove);
    if (terrain.lean == Lean::Dome) return {{view.columnAt(0.44), base - rise}};
    const double spacing = terrain.shape == Shape::Dunes ? 1.4 : 1;
    Outline tops;
    // Starting left of the edge and running one span past the right lets half-seen forms fill both
    // sides. The span is also the step, so it must be above zero or x would never advance. Peaks
    // stand 0.6 to 1.2 spans apart, dunes 0.84 to 1.68.
    for (double x = view.between(-0.6, 0) * span; x < view.width + span;
         x += span * spacing * view.between(0.6, 1.2)) {
        // The range dips where the sun stands.
        const double gap = mix(0.55, 1.0, glm::smoothstep(0.05, 0.3, std::abs(x - view.sun.x) / view.unit));
        // In the sun's own column the gap is 0.55, so a top there gets 0.34 to 0.55 of the rise;
        // from 0.3 units away it gets 0.62 to 1.
        tops.push_back({x, base - rise * gap * view.between(0.62, 1)});
    }
    // Rows grow downwards, so ascending y puts the tallest first.
    std::ranges::sort(tops, {}, [](Point top) { return top.y; });
    return tops;
}

// Takes two lines that both run outwards from a shared point. Reversing the first gives one
// continuous outline: in to the shared point, then out along the second.
Outline joined(Outline first, const Outline& second) {
    std::ranges::reverse(first);
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Draws far wider and higher than the summit and relies on the caller's clip to trim it to the
// rock. Odd teeth hang 0.95 to 1.35 of the reach and even ones 0.6 to 0.9; a negative odd tooth
// gives a remainder of -1, which still counts as odd.
void paintSnowCap(View& view, Point top, double reach, double depth) {
    Outline cap{top + Point(-reach * 3, -reach)};
    for (int tooth = -14; tooth <= 14; ++tooth) {
        const double length = tooth % 2 ? view.between(0.95, 1.35) : view.between(0.6, 0.9);
        cap.push_back(top + Point{(tooth + view.between(-0.3, 0.3)) * 0.17 * length, length} * reach);
    }
    cap.push_back(top + Point(reach * 3, -reach));
    view.canvas.polygon(cap);
    view.canvas.fill(mix(view.lit(kWhite, depth + 0.5), view.palette.light, 0.22));
}

void paintPeak(View& view, const Terrain& terrain, Point top) {
    Canvas& canvas = view.canvas;
    const double base = view.rowAt(terrain.y), tall = base - top.y, toSun = view.sunward(top.x);
    // The flanks run on below the base by half the peak's height, and each then drops straight
    // down, so the lower edge of the outline lies well under the mist.
    const double foot = base + tall * 0.5;
    const auto flank = [&](double across, double roughness) {
        Outline line = jaggedLine(top, {top.x + across * tall, foot}, roughness, view.random);
        line.push_back({line.back().x, view.rowAt(terrain.y + 0.35)});
        return line;
    };
    const Outline bright = flank(toSun * view.between(1.7, 2.3), 0.085);
    const Outline dark = flank(-toSun * view.between(1.7, 2.3), 0.085);

    const SavedState saved(canvas);
    // All that follows is clipped to this silhouette, so snow, shadow and mist can be painted
    // generously without spilling onto the sky or the peaks behind.
    canvas.polygon(joined(bright, dark));
    cairo_clip(canvas);
    const Colour rock = terrain.tint ? view.lit(*terrain.tint, terrain.depth) : view.shade(terrain.depth);
    canvas.colour(mix(rock, view.palette.light, 0.13));
    cairo_paint(canvas);
    if (terrain.snow > 0) paintSnowCap(view, top, tall * terrain.snow, terrain.depth);

    const Colour shadow = mix(view.shade(terrain.depth + 0.4), view.palette.sky[0], 0.35);
    // The shaded face reuses the same dark flank, because a newly drawn one would be jagged in
    // other places and miss the silhouette. Its inner edge wanders from just past the summit to
    // half the peak's height towards the sun.
    canvas.polygon(joined(flank(toSun * view.between(-0.1, 0.5), 0.2), dark));
    canvas.fill(shadow, 0.42);
    // Gullies start at fixed points down the bright flank, which must therefore hold at least 14
    // points.
    for (const int place : {4, 8, 13}) {
        const Point notch = bright[place];
        canvas.polygon(
            joined(jaggedLine(notch, notch + Point(toSun * 0.15, 0.7) * tall, 0.16, view.random),
                   jaggedLine(notch, notch + Point(-toSun * 0.12, 0.6) * tall, 0.16, view.random)));
        canvas.fill(shadow, 0.17);
    }
    // Each peak's foot fades into haze before the next is painted, which sets the lower peaks in
    // front apart from the taller ones behind.
    const Colour mist = mix(rock, view.haze(), 0.7);
    canvas.gradient({0, base - terrain.rise * view.unit * 0.45}, {0, base + view.unit * 0.05},
                    {{0, mist, 0}, {1, mist}});
    cairo_paint(canvas);
}

void paintDune(View& view, const Terrain& terrain, Point top) {
    Canvas& canvas = view.canvas;
    const double tall = terrain.rise * view.unit, span = terrain.span * view.unit;
    // The sign mirrors the drawing so that positive x points away from the sun. It is judged once
    // from the middle of the view, so every dune of a range is shaded on the same side.
    const double lee = view.sunward(view.width / 2) * -span;
    const SavedState saved(canvas);
    cairo_translate(canvas, top.x, top.y);
    // From here one unit across is a span and one unit down is the rise. Neither may be zero,
    // since cairo rejects a matrix that it cannot invert.
    cairo_scale(canvas, lee, tall);

    // The body and the shadow both begin with this curve, so their edges meet exactly.
    const auto leeSide = [&] {
        cairo_move_to(canvas, 0, 0);
        cairo_curve_to(canvas, 0.25, 0.25, 0.55, 1.3, 1.5, 1.7);
    };
    leeSide();
    cairo_line_to(canvas, 4, 2.6);
    cairo_line_to(canvas, 4, 6);
    cairo_line_to(canvas, -4, 6);
    cairo_line_to(canvas, -4, 2.6);
    cairo_line_to(canvas, -1.8, 1.7);
    cairo_curve_to(canvas, -0.8, 1.4, -0.4, -0.05, 0, 0);
    const Colour sand = view.lit(terrain.tint.value_or(kWhite), terrain.depth);
    const Colour shadow = mix(sand * Colour(0.72, 0.6, 0.62), view.shade(terrain.depth + 0.3), 0.45);
    canvas.gradient({0, 0}, {0, 1.7},
                    {{0, mix(sand, view.palette.light, 0.25)}, {1, mix(sand, shadow, 0.3)}});
    canvas.fill();

    leeSide();
    cairo_line_to(canvas, 4, 2.6);
    cairo_line_to(canvas, -0.3, 2.8);
    cairo_curve_to(canvas, 0.1, 2.1, 0.3, 1.6, 0.06, 1.1);
    cairo_curve_to(canvas, -0.14, 0.7, 0.1, 0.4, 0, 0);
    canvas.gradient({0, 0}, {0, 2.6}, {{0, shadow}, {0.5, shadow, 0.75}, {1, shadow, 0}});
    canvas.fill();
}

}  // namespace

void paintPeaks(View& view, const Terrain& terrain) {
    for (const Point top : summits(view, terrain)) paintPeak(view, terrain, top);
}

void paintDunes(View& view, const Terrain& terrain) {
    for (const Point top : summits(view, terrain)) paintDune(view, terrain, top);
}

}  // namespace hm::content
