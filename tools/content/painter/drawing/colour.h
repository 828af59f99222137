// Colours as sRGB triples from 0 to 1, and the measure of contrast that text must meet.
#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace hm::content {

using Colour = glm::dvec3;
using glm::mix;

inline const Colour kWhite{1};
inline const Colour kBlack{0};

// Reads "#rrggbb"; throws on anything else.
Colour parseColour(std::string_view text);

// Relative luminance and contrast ratio, as the web accessibility guidelines define them.
double luminance(Colour colour);
double contrast(Colour one, Colour other);

}  // namespace hm::content
