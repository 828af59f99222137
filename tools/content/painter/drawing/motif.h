// Draws the hand-made SVG motifs. Every motif is square and stands on the bottom edge of its square.
#pragma once

#include <string>

#include "tools/content/painter/drawing/canvas.h"

namespace hm::content {

struct Motif {
    std::string name;
    std::string svg;
};

// How the air and the hour change a motif's own colours.
struct Tinge {
    Colour colour{};
    double strength = 0;
};

// The motif alone, on a transparent square of `side` pixels.
Canvas renderMotif(const Motif& motif, int side, Tinge tinge = {});

}  // namespace hm::content
