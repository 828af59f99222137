// Centred text on a canvas, wrapped into lines of about equal length.
#pragma once

#include <string>

#include "tools/content/painter/drawing/canvas.h"

namespace hm::content {

struct Lettering {
    std::string text;
    std::string font;  // As Pango names it: "Vollkorn Italic".
    double size;       // In pixels.
};

// Writes from the top of `box` in the canvas's current colour and returns the height used.
double write(Canvas& canvas, const Lettering& lettering, Box box);

}  // namespace hm::content
