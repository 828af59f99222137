// Still water that mirrors whatever has been painted above it, winding rivers and roads, and waterfalls.
#include <algorithm>

#include "tools/content/painter/drawing/noise.h"
#include "tools/content/painter/landscape/view.h"

namespace hm::content {
namespace {

// Each row of water copies a row from above the shore, pushed aside by the ripples.
void mirror(View& view, int shore, double ripple) {
    const Noise noise(view.random);
    const int width = view.canvas.width();
    // Sources stop at the row above the shore, so water that has already been written is never
    // read back. The shore must be at least 1, or the clamp has no valid range.
    for (int y = shore; y < view.canvas.height(); ++y) {
        const double out = (y - shore) / view.unit;
        // The square root changes fastest near zero, which packs the ripples close together at the
        // far shore and spreads them towards the viewer.
        const double wave = noise({0, std::sqrt(out) * 130}, 2) - 0.5;
        const int shift = int(wave * ripple * view.unit * (0.15 + out * 2));
        // Without a wave, the first water row copies the last row above the shore, and the row 10
        // further down copies the one 10 further up. Where the water is taller than what lies
        // above it, the top row repeats.
        const int source =
            std::clamp(2 * shore - y - 1 + int(wave * out * ripple * view.unit * 3), 0, shore - 1);
        const auto from = view.canvas.row(source), to = view.canvas.row(y);
        // Columns pushed past an edge repeat the edge pixel.
        for (int x = 0; x < width; ++x) to[x] = from[std::clamp(x + shift, 0, width - 1)];
    }
}

void paintGlints(View& view, double shore, double ripple) {
    const auto glint = [&](double x, double out, Colour colour, double alpha) {
        // Glints grow towards the viewer, from 0.3 to 1.9 times their base size.
        const double size = view.unit * (0.3 + out * 1.6);
        view.canvas.ellipse({x, mix(shore, view.height, out) + 2},
                            Point(view.between(0.012, 0.06), 0.0022) * size);
        view.canvas.fill(colour, alpha * view.between(0.3, 1));
    };
    for (int i = 0; i < int(ripple * 3000); ++i) {
        // The power crowds glints towards the shore: a draw of 0.5 lands at about 0.31 of the way
        // down.
        const double out = std::pow(view.between(0, 1), 1.7);
        glint(view.between(0, view.width), out, i % 3 ? view.palette.sky[3] : view.shade(0.7), 0.3);
    }
    // The path of light below needs a sun or a moon; both stand at `view.sun`.
    if (!view.has(SkyFeature::Sun) && !view.has(SkyFeature::Moon)) return;
    for (int i = 0; i < int(ripple * 2400); ++i) {
        const double out = 0.75 * std::pow(view.between(0, 1), 1.6);
        // Multiplying two draws gathers the glints under the light, and the second range widens
        // the path from 0.07 units at the shore to about 0.3 at its near end.
        const double aside = view.between(-1, 1) * view.between(0, 0.07 + out * 0.3) * view.unit;
        glint(view.sun.x + aside, out, mix(view.palette.light, kWhite, 0.5), 0.9 - out);
    }
}

}  // namespace

Ground paintWater(View& view, const Terrain& terrain) {
    // A whole row, so that the copied pixels, the tint and the rectangle begin at the same line.
    const double shore = std::floor(view.rowAt(terrain.y));
    // This overwrites the picture from the shore down, so it comes before the tint and glints, and
    // after whatever is to be mirrored.
    mirror(view, int(shore), terrain.rise);
    const Colour body =
        terrain.tint ? view.lit(*terrain.tint, 0.6) : mix(view.palette.sky[1], view.shade(0.6), 0.5);
    const double murk = terrain.tint ? 0.65 : 0.3;
    view.canvas.gradient({0, shore}, {0, view.height},
                         {{0, mix(body, view.palette.sky[1], 0.5), murk * 0.6},
                          {0.3, mix(body, view.palette.sky[1], 0.3), murk},
                          {1, mix(body, view.shade(1), 0.35), murk + 0.28}});
    view.canvas.rectangle({0, shore, view.width, view.height - shore});
    view.canvas.fill();
    view.canvas.glow({view.sun.x, shore}, Point(0.9, 0.006) * view.unit, view.palette.light, 0.8);
    paintGlints(view, shore, terrain.rise);
    // Two points are enough for a level crest, because Ground::rowAt works with any even spacing.
    return {.crest = {{0, shore}, {view.width, shore}}, .depth = terrain.depth, .waterline = view.height * 2};
}

void paintRibbon(View& view, const Terrain& terrain) {
    constexpr int kSteps = 120;
    const double start = view.rowAt(terrain.y), phase = view.between(0, 6);
    // `along` runs from 0 at the far end to 1 just below the picture; `side` is -1 and 1 at the
    // banks and 0 in the middle.
    const auto bank = [&](double along, double side) {
        const double middle =
            view.width / 2 + std::sin(std::sqrt(along) * 11 + phase) * view.unit * (0.04 + 0.17 * along);
        // The weights add up to 1, so the ribbon starts as a point and has its full span at the
        // bottom.
        const double breadth = terrain.span * view.unit * (0.16 * std::sqrt(along) + 0.84 * along) / 2;
        return Point(middle + side * breadth, mix(start, view.height + 8, along));
    };
    const auto course = [&](double breadth) {
        Outline outline;
        // One closed outline: up the left bank to the far end, then down the right. Squaring
        // crowds the points where the ribbon is narrow, so step 60 of 120 lies at 0.25.
        for (int i = -kSteps; i <= kSteps; ++i)
            outline.push_back(bank(std::pow(double(i) / kSteps, 2), i < 0 ? -breadth : breadth));
        view.canvas.polygon(outline);
    };
    // The wider, darker course goes first; the second covers its middle and leaves a shaded bank
    // on both sides.
    course(1.12);
    view.canvas.fill(view.shade(0.8), 0.22);
    course(1);
    const auto& sky = view.palette.sky;
    if (terrain.shape == Shape::Road) {
        const Colour dust = terrain.tint.value_or(kWhite);
        view.canvas.gradient(
            {0, start}, {0, view.height},
            {{0, mix(view.lit(dust, 0.4), view.palette.light, 0.4)}, {1, view.lit(dust * 0.85, 0.9)}});
        view.canvas.fill();
        return;
    }
    view.canvas.gradient({0, start}, {0, view.height},
                         {{0, sky[3]}, {0.25, sky[2]}, {0.65, sky[1]}, {1, mix(sky[0], sky[1], 0.4)}});
    view.canvas.fill();
    for (int i = 0; i < 60; ++i) {
        const double along = view.between(0.1, 1);
        // Centres stay within 0.6 of the half breadth, and the streaks shrink with distance, to
        // keep them off the banks.
        view.canvas.ellipse(bank(along, view.between(-0.6, 0.6)),
                            Point(terrain.span * 0.09, 0.003) * view.unit * along);
        view.canvas.fill(view.palette.cloud, view.between(0.15, 0.5));
    }
}

void paintFalls(View& view, const Terrain& terrain, const Ground& cliff) {
    const Noise streaks(view.random);
    const double middle = view.width / 2, half = terrain.span * view.unit / 2, pool = view.rowAt(terrain.y);
    const Colour foam = mix(view.palette.ambient, kWhite, 0.35);
    const Colour water = view.lit({0.5, 0.78, 0.9}, 0.6);
    view.canvas.wash({middle - half * 2, cliff.top, half * 4, pool - cliff.top}, 1, [&](Point at) {
        // Measured from the lip at this column but divided by the drop from the cliff's highest
        // point, so under a lower lip it stays below 1 at the pool.
        const double fallen = (at.y - cliff.rowAt(at.x)) / (pool - cliff.top);
        // Above the lip nothing is painted. This must return before the square root below, which
        // has no value for negative numbers.
        if (fallen < 0) return glm::dvec4(0);
        // The water spreads as it falls: its half width is 0.8 of `half` at the lip and 1.25 at a
        // full fall.
        const double across = (at.x - middle) / (half * (0.8 + 0.45 * std::sqrt(fallen)));
        // The noise changes faster across than down, which draws it out into upright streaks. The
        // same value frays the edges below.
        const double streak = streaks({across * 8, fallen * 2.5}, 3);
        return glm::dvec4(mix(water, foam, glm::smoothstep(0.25, 0.7, streak + fallen * 0.2)),
                          1 - glm::smoothstep(0.9, 1.0, std::abs(across) + streak * 0.2));
    });
    // Spray comes last, to hide the hard line where the fall meets the pool.
    for (int i = -3; i <= 3; ++i)
        view.canvas.glow({middle + i * half * 0.5, pool}, Point(1.3, view.between(0.8, 1.4)) * half, foam,
                         0.7);
}

}  // namespace hm::content
