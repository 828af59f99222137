// Where plants stand and what colours they take from the ground, the distance and the hour.
#include <algorithm>

#include "tools/content/painter/landscape/plants.h"

namespace hm::content {
namespace {

PlantColours coloursAt(View& view, const Planting& planting, const Ground& ground, Point root) {
    // On bare land a plant is a silhouette of the same colour; on coloured land it stands out darker.
    const Colour dark = ground.bare ? mix(ground.colourAt(root.y), view.shade(ground.depth + 0.2),
                                          planting.spread > 0 ? 0.8 : 0.05)
                                    : view.shade(ground.depth + 0.36);
    PlantColours colours{dark, dark, mix(dark, view.palette.light, 0.09), view.sunward(root.x)};
    if (planting.tint) {
        // Shade deepens a colour; merely darkening it would turn blossom grey.
        const Colour own = glm::pow(*planting.tint, Colour(view.between(0.85, 1.2)));
        const double depth = ground.depth + 0.15;
        colours.leaf = view.lit(glm::pow(own, Colour(1.4)) * 0.94, depth);
        colours.highlight = mix(view.lit(glm::pow(own, Colour(0.8)), depth), view.palette.light, 0.16);
        if (planting.plant == Plant::Pine) colours.leaf = dark;  // Its tint is what lies on the boughs.
    }
    return colours;
}

}  // namespace

void paintPlanting(View& view, const Planting& planting, const Ground& ground) {
    const int count = std::max(2, int(planting.count * view.width / view.unit));
    std::vector<glm::dvec3> places;  // The root, and the plant's height.
    for (int i = 0; i < count; ++i) {
        // One to each strip of the width, so that a few plants never bunch on one side.
        const double across = (i + view.between(0, 1)) / count * 2 - 1;
        const double out = mix(planting.clearing, 1.04, std::abs(across));
        const double x = view.width * (1 + std::copysign(out, across)) / 2;
        const double down = view.between(0, 1),
                     y = ground.rowAt(x) + (0.004 + down * planting.spread) * view.unit;
        const double framing = planting.clearing > 0 ? mix(0.6, 1.1, std::abs(across)) : 1;
        const double size =
            planting.size * view.unit * framing * view.between(0.65, 1.1) * (1 + down * planting.spread * 3);
        if (y < ground.waterline - view.unit * 0.004) places.push_back({x, y, size});
    }
    std::ranges::stable_sort(places, {}, [](const glm::dvec3& place) { return place.y; });

    for (const glm::dvec3& place : places) {
        const PlantColours colours = coloursAt(view, planting, ground, Point(place));
        const SavedState saved(view.canvas);
        cairo_translate(view.canvas, place.x, place.y);
        cairo_scale(view.canvas, place.z, place.z);
        if (!ground.bare && planting.plant < Plant::Grass) {
            view.canvas.ellipse({-colours.sunward * 0.14, 0.025}, {0.32, 0.04});
            view.canvas.fill(view.shade(ground.depth + 0.3), 0.25);
        }
        drawPlant(view, planting.plant, colours);
    }
}

}  // namespace hm::content
