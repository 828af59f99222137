// A landscape as seen on one canvas: where things fall, how distance colours them, and the chance that
// shapes them. Every part of the landscape painter works through one of these.
#pragma once

#include "platform/core/random.h"
#include "tools/content/painter/landscape/landscape.h"

namespace hm::content {

struct View {
    View(Canvas& canvas, const Landscape& landscape);

    double between(double least, double most) { return mix(least, most, double(random.real())); }
    bool has(SkyFeature feature) const { return palette.features.contains(feature); }

    // The pixel row of a layer's `y`, and the pixel column of a share of the width.
    double rowAt(double y) const { return mix(horizon, height, y); }
    double columnAt(double x) const { return width * (mirrored ? 1 - x : x); }

    // Bare land at a depth, and a thing of its own colour at that depth.
    Colour shade(double depth) const;
    Colour lit(Colour own, double depth) const;
    Colour haze() const;
    // -1 when the light comes from the left of `x`, 1 from the right.
    double sunward(double x) const { return sun.x < x ? -1 : 1; }

    Canvas& canvas;
    const Palette& palette;
    Random random;
    double width, height, horizon;
    double unit;  // Grows with the land's area, so that one land suits tall, square and wide pictures.
    double calmAbove;
    bool mirrored;
    Point sun;
};

// The terrain last painted, for what stands on it.
struct Ground {
    double rowAt(double x) const;
    Colour colourAt(double row) const;

    Outline crest;  // Evenly spaced, from the left edge to the right.
    double depth = 0;
    double top = 0, foot = 1;
    Colour topColour{}, footColour{};
    bool bare = true;
    double waterline = 0;  // Nothing grows below this row.
};

void paintClouds(View& view);
void paintPeaks(View& view, const Terrain& terrain);
void paintDunes(View& view, const Terrain& terrain);
Ground paintSlope(View& view, const Terrain& terrain);
Ground paintWater(View& view, const Terrain& terrain);
void paintRibbon(View& view, const Terrain& terrain);
void paintFalls(View& view, const Terrain& terrain, const Ground& cliff);
void paintMist(View& view, const Terrain& terrain);
void paintPlanting(View& view, const Planting& planting, const Ground& ground);

}  // namespace hm::content
