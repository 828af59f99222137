// Pictures that come from a server, now or on an earlier run. They may be huge, so these two functions are
// meant for inBackground(); bytes that are no picture give an empty result.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/bitmap.h"

namespace hm {

// Halved until neither side is longer than `longestSide`, which keeps it cheap to draw.
Bitmap decodeForShowing(std::string_view bytes, int longestSide);

// The whole picture as PNG data, whichever format it came in.
std::string convertToPng(std::string_view bytes);

}  // namespace hm
