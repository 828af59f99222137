/*
 * Reads hex colours and measures how strongly two colours contrast, undoing the sRGB curve before
 * the channels are weighed.
 */
#include "tools/content/painter/drawing/colour.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace hm::content {

Colour parseColour(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing must stop exactly at the end, so a stray character among the six digits is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
    return Colour(value >> 16, (value >> 8) & 0xff, value & 0xff) / 255.0;
}

double luminance(Colour colour) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(Colour one, Colour other) {
    const double ratio = (luminance(one) + 0.05) / (luminance(other) + 0.05);
    // Taking the larger of the ratio and its inverse makes the order of the colours irrelevant.
    // White and black give 1.05 / 0.05 = 21.
    return std::max(ratio, 1 / ratio);
}

}  // namespace hm::content
