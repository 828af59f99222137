// The plants themselves. Each is drawn one unit tall with its root at the origin, so up is negative.
#pragma once

#include "tools/content/painter/landscape/view.h"

namespace hm::content {

struct PlantColours {
    Colour stem, leaf, highlight;
    double sunward;  // -1 or 1: the side that the highlight falls on.
};

void drawPlant(View& view, Plant plant, const PlantColours& colours);

}  // namespace hm::content
