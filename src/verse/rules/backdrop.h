// The board's backgrounds, which count from 1: the colour of text on each, and the effect that goes with it.
#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace hm::verse {

constexpr int kBackgroundCount = 19;
constexpr int BlackWhite = 13;  // the first that takes black text

std::string backgroundPath(int background);
Color textColorOn(int background);

// From 0 to 4.
int effectOf(int background);

}  // namespace hm::verse
