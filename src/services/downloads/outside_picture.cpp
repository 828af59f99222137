/*
 * Decodes picture bytes, letting an empty Bitmap stand for a failed decode so that callers need
 * test only for emptiness.
 */
#include "services/downloads/outside_picture.h"

#include <algorithm>

#include "platform/services/image_codec.h"

namespace hm {

// With a limit of 2560, a side of 6000 goes to 3000 and then 1500, so the result can be well below
// the limit.
Bitmap decodeForShowing(std::string_view bytes, int longestSide) {
    Bitmap picture = decodeImage(bytes).value_or(Bitmap{});
    while (std::max(picture.width, picture.height) > longestSide) picture = halved(picture);
    return picture;
}

std::string convertToPng(std::string_view bytes) {
    return encodePng(decodeImage(bytes).value_or(Bitmap{}));
}

}  // namespace hm
