// Land with one crest from edge to edge: ridges, hills, mesas and seas of cloud, and what marks their faces.
#include <algorithm>

#include "tools/content/painter/drawing/noise.h"
#include "tools/content/painter/landscape/view.h"

namespace hm::content {
namespace {

// The loop in crestOf counts both ends, so a crest has 361 points. Their even spacing is what lets
// Ground::rowAt find a point by its share of the width.
constexpr int kCrestPoints = 360;

// From 0 to 1: how high the shape stands, `along` being counted in spans.
double relief(Shape shape, const Noise& noise, double along) {
    // The weights are chosen per shape and nothing is clamped here, so new terms must be balanced
    // by hand to keep the result near the stated range.
    switch (shape) {
        // The absolute value folds the noise into sharp peaks: at a noise value of 0.5 the middle
        // term gives 0.42 * 0.6 = 0.252, at 0 or 1 it gives 0.42 * -0.4 = -0.168.
        case Shape::Ridge:
            return 0.95 * noise({along * 0.9, 0}, 2) - 0.15 +
                   0.42 * (0.6 - std::abs(2 * noise({along * 1.5, 7}) - 1)) + 0.26 * noise({along * 7, 3}, 4);
        // Two steps over the same noise: a gentle apron between 0.3 and 0.54, then a cliff
        // squeezed between 0.52 and 0.56. Above 0.56 both are full, which leaves a flat top at
        // 0.93 plus the small roughness.
        case Shape::Mesas: {
            const double land = noise({along, 0}, 2);
            return 0.45 * glm::smoothstep(0.3, 0.54, land) + 0.48 * glm::smoothstep(0.52, 0.56, land) +
                   0.09 * noise({along * 9, 5}, 3);
        }
        case Shape::Billows: {
            // The scaled fraction runs from -0.9 to 0.9, so the root never sees less than 0.19.
            // Arches therefore meet at about 0.44 in a crease and do not drop to zero.
            const auto arch = [](double x) { return std::sqrt(1 - std::pow(glm::fract(x) * 1.8 - 0.9, 2)); };
            const double drift = along + noise({along, 3});
            return 0.6 * noise({along * 0.6, 0}) + 0.4 * arch(drift * 1.3) + 0.12 * arch(drift * 4.1);
        }
        // The noise at a fixed place does not change with `along`; it only shifts the phase, so
        // that two layers do not roll in step.
        default: return 0.5 + 0.5 * std::sin(along * 2.6 + noise({0, 9}) * 20 + noise({along * 0.7, 0}) * 2);
    }
}

// From 0 to 1: where the layer as a whole is raised.
double lift(Lean lean, double x) {
    // Here `x` is a share of the width. Left, Right and Valley reach about 0.9 at the picture's
    // edges, because their ramps end beyond them; Dome reaches 1 at 0.56.
    switch (lean) {
        case Lean::Left: return 1 - glm::smoothstep(-0.15, 0.62, x);
        case Lean::Right: return glm::smoothstep(0.38, 1.15, x);
        case Lean::Valley: return glm::smoothstep(0.0, 0.62, std::abs(x - 0.5));
        case Lean::Dome: return 1 - glm::smoothstep(0.0, 0.36, std::abs(x - 0.56));
        case Lean::Level: break;
    }
    return 0;
}

Outline crestOf(View& view, const Terrain& terrain) {
    const Noise noise(view.random);
    Outline crest;
    for (int i = 0; i <= kCrestPoints; ++i) {
        const double x = view.width * i / kCrestPoints;
        // Dividing by the width again leaves a share, turned to 1 - x in a mirrored picture. The
        // lean is mirrored this way, the noise of the relief is not.
        const double raised = lift(terrain.lean, view.columnAt(x / view.width) / view.width);
        double tall = terrain.rise * relief(terrain.shape, noise, x / (terrain.span * view.unit));
        // Floating land has its full height from a lift of 0.25 upwards. Where the lift is 0 the
        // crest sinks to the layer's own row, which is also its waterline, so the land ends there
        // as a shore.
        if (terrain.afloat) tall *= std::min(raised * 4, 1.0);
        // Heights are shares of the unit and rows count downwards, hence the subtraction.
        crest.push_back({x, view.rowAt(terrain.y) - (tall + terrain.slope * raised) * view.unit});
    }
    return crest;
}

// Works on a copy. The crest must have a point and run from left to right, since the two corners
// are added on the right first and then at column 0.
Outline closedAt(Outline crest, double row) {
    crest.push_back({crest.back().x, row});
    crest.push_back({0, row});
    return crest;
}

Outline lowered(Outline line, double drop) {
    for (Point& point : line) point.y += drop;
    return line;
}

// Crop rows that fan out from a point beyond the crest.
void paintRows(View& view, const Terrain& terrain, const Ground& ground) {
    // The point lies above the highest part of the crest, so the rows seem to meet behind it. The
    // clip set in paintSlope keeps them off the sky.
    const Point vanishing{view.width * view.between(0.15, 0.85), ground.top - view.unit * 0.07};
    const double bow = view.between(-0.25, 0.25) * view.unit, reach = view.unit * 0.6;
    const double pitch = view.unit * mix(0.14, 0.34, terrain.depth);
    for (int row = -40; row <= 40; ++row) {
        const Point end = vanishing + Point(row * pitch, reach);
        // One bow serves the whole field, so that neighbouring rows bend together and do not
        // cross.
        const Point bend = mix(vanishing, end, 0.55) + Point(bow, -0.1 * reach);
        cairo_move_to(view.canvas, vanishing.x, vanishing.y);
        cairo_curve_to(view.canvas, bend.x, bend.y, end.x, end.y, end.x, end.y);
        // A row fills 0.45 of its pitch and leaves the rest as a gap. The way back bends at 0.25
        // of the pitch, close to 0.55 * 0.45, so the wedge narrows evenly to the vanishing point.
        cairo_rel_line_to(view.canvas, pitch * 0.45, 0);
        cairo_curve_to(view.canvas, end.x + pitch * 0.45, end.y, bend.x + pitch * 0.25, bend.y, vanishing.x,
                       vanishing.y);
    }
    const Colour colour = view.lit(*terrain.rows, terrain.depth);
    view.canvas.gradient({0, ground.top}, {0, ground.foot}, {{0, colour, 0.45}, {0.5, colour, 0.9}});
    view.canvas.fill();
}

// The bands run across the full width, sky included, and rely on the clip in paintSlope to stay on
// the rock.
void paintStrata(View& view, const Terrain& terrain, const Ground& ground) {
    const Colour dark = view.shade(terrain.depth + 0.4);
    for (double row = ground.top; row < ground.foot; row += view.unit * view.between(0.014, 0.04)) {
        view.canvas.colour(dark, view.between(0.04, 0.13));
        view.canvas.stroke(jaggedLine({0, row}, {view.width, row}, 0.012, view.random),
                           view.unit * view.between(0.003, 0.012));
    }
}

// The crest again, shifted away from the sun: what it leaves uncovered is the side that catches the light.
void paintRimLight(View& view, const Terrain& terrain, const Ground& ground) {
    const double reach = view.unit * (terrain.shape == Shape::Hills ? 0.05 : 0.022);
    Outline rim = ground.crest;
    for (auto point = ground.crest.rbegin(); point != ground.crest.rend(); ++point) {
        // Within 0.2 units of the sun's column the shift shrinks towards zero, so that the light
        // does not jump from one side to the other below the sun.
        const double toSun = std::clamp((view.sun.x - point->x) / (view.unit * 0.2), -1.0, 1.0);
        // Positive where the ground falls towards the sun. With the crest at row 200 here and 210
        // on the sunward side, the rim lies 13 rows down; where it rises instead, the rim has no
        // thickness.
        const double facing = ground.rowAt(point->x + toSun * reach) - point->y;
        rim.push_back({point->x, point->y + std::max(facing, 0.0) * 1.3});
    }
    view.canvas.polygon(rim);
    view.canvas.fill(view.palette.light, mix(0.17, 0.02, terrain.depth));
}

void paintSurf(View& view, const Ground& shore) {
    const Noise lace(view.random);
    // From the farthest edge to the nearest, so the fills overlap and the water thickens towards
    // the shore. The foam grows stronger with it, from an alpha of 0.3 to 0.55 and 0.75.
    for (const double reach : {0.11, 0.06, 0.02}) {
        Outline edge = shore.crest;
        for (Point& point : edge)
            point.y -= view.unit * reach * (0.5 + lace({point.x / view.unit * 6, reach * 200}, 3));
        view.canvas.polygon(closedAt(edge, view.height));
        view.canvas.fill(view.lit({0.75, 1, 0.95}, 0.6), 0.24);
        view.canvas.colour(view.palette.ambient, 0.85 - reach * 5);
        view.canvas.stroke(edge, view.unit * (0.009 - reach * 0.05));
    }
}

void paintReflection(View& view, const Ground& ground) {
    Outline image = ground.crest;
    for (Point& point : image) {
        // The image is squashed: a crest 10 rows above the water shows 7 rows below it. The ripple
        // on the next line uses this new row, so the order matters.
        point.y = ground.waterline + (ground.waterline - point.y) * 0.7;
        point.x += std::sin(point.y / view.unit * 420) * view.unit * 0.005;
    }
    view.canvas.polygon(closedAt(image, ground.waterline));
    // The gradient is as long as the land is tall, and the squashed image ends at 0.7 of it, just
    // where the last stop lies.
    view.canvas.gradient({0, ground.waterline}, {0, 2 * ground.waterline - ground.top},
                         {{0, ground.topColour, 0.6}, {0.7, ground.topColour, 0.1}});
    view.canvas.fill();
}

}  // namespace

Ground paintSlope(View& view, const Terrain& terrain) {
    Canvas& canvas = view.canvas;
    Ground ground{.crest = crestOf(view, terrain), .depth = terrain.depth, .bare = !terrain.tint};
    ground.top = std::ranges::min(ground.crest, {}, [](Point point) { return point.y; }).y;
    ground.foot = view.rowAt(terrain.y) + view.unit * 0.14;
    // Twice the height is out of the picture, so land that is not afloat is filled down to the
    // bottom edge.
    ground.waterline = terrain.afloat ? view.rowAt(terrain.y) : view.height * 2;
    if (terrain.shape == Shape::Billows) {
        ground.topColour = mix(view.palette.cloud, view.shade(terrain.depth), terrain.depth * 0.45);
        ground.footColour = mix(ground.topColour, view.shade(terrain.depth * 0.7), 0.7);
    } else if (terrain.tint) {
        ground.topColour = mix(view.lit(*terrain.tint, terrain.depth), view.palette.light, 0.08);
        ground.footColour = mix(ground.topColour, view.shade(terrain.depth + 0.2), 0.36);
    } else {
        ground.topColour = view.shade(terrain.depth);
        // Far land dissolves into haze at its foot: the share is 0.55 at depth 0 and nothing at
        // depth 1.
        ground.footColour = mix(ground.topColour, view.haze(), 0.55 * std::pow(1 - terrain.depth, 1.2));
    }

    // Surf and reflection lie outside the land's outline, so they have to be painted before the
    // clip, and before the land that covers their inner edge.
    if (terrain.surf) paintSurf(view, ground);
    if (terrain.afloat) paintReflection(view, ground);
    // Must come before the clip, which would otherwise go on cutting off whatever is painted after
    // this layer.
    const SavedState saved(canvas);
    canvas.polygon(closedAt(ground.crest, ground.waterline));
    cairo_clip(canvas);
    canvas.gradient({0, ground.top}, {0, ground.foot}, {{0, ground.topColour}, {1, ground.footColour}});
    cairo_paint(canvas);
    if (terrain.rows) paintRows(view, terrain, ground);
    if (terrain.shape == Shape::Mesas) paintStrata(view, terrain, ground);
    if (terrain.surf) {
        canvas.colour(view.shade(0.7), 0.14);
        // A wet band along the shore. It reaches from 0.01 units above the crest to 0.03 below,
        // and the clip removes the upper part.
        canvas.stroke(lowered(ground.crest, view.unit * 0.01), view.unit * 0.04);
    }
    paintRimLight(view, terrain, ground);
    // The sun shines over far land only. The strength is still above 0.1 at the limit, and the
    // clip keeps the glow on this layer.
    if (terrain.depth < 0.5 && view.has(SkyFeature::Sun))
        canvas.glow(view.sun, Point(0.6, 0.45) * view.unit, view.palette.light, 0.6 - terrain.depth);
    return ground;
}

}  // namespace hm::content
