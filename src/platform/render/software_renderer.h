// Draws a draw list into a bitmap on the CPU: for captures, for the driver, and for a machine whose
// graphics cannot. It is our own because SDL's software renderer does not filter what it puts on triangles.
#pragma once

#include "platform/render/draw_list.h"

namespace hm {

Bitmap renderInSoftware(const DrawList& list);

}  // namespace hm
