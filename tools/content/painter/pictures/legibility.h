// Keeps text readable where it is drawn straight onto a picture.
#pragma once

#include "tools/content/painter/drawing/canvas.h"

namespace hm::content {

// Lays the thinnest veil of the colour `veil` over the top `share` of the canvas that gives `text` enough
// contrast everywhere in it; usually none is needed. Throws when no veil of that colour is enough.
void veilForText(Canvas& canvas, double share, Colour text, Colour veil);

}  // namespace hm::content
