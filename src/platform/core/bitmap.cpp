/*
 * Shrinks a picture by averaging each block of 2 by 2 pixels into one, channel by channel. An
 * empty picture gives an empty one.
 */
#include "platform/core/bitmap.h"

#include <algorithm>
#include <bit>
#include <glm/glm.hpp>

namespace hm {

Bitmap halved(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            // Starting at 2, half the divisor, rounds to the nearest: 1, 2, 2 and 2 add up to 9
            // and give 2, where 7 / 4 would give 1.
            glm::ivec4 sum{2};
            for (int i = 0; i < 4; ++i) {
                // At an odd edge the last column or row is counted twice: a width of 5 gives 3,
                // and x = 2 reads column 4 both times.
                const Pixel p = source.at(std::min(2 * x + i % 2, source.width - 1),
                                          std::min(2 * y + i / 2, source.height - 1));
                sum += glm::ivec4(p.r, p.g, p.b, p.a);
            }
            half.at(x, y) = std::bit_cast<Pixel>(glm::u8vec4(sum / 4));
        }
    return half;
}

}  // namespace hm
