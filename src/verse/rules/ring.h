// Where the letter circles stand: 24 anchors on one ring, and for each length of word the layouts that
// pick among them.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace hm::verse {

constexpr int kAnchorCount = 24;
constexpr float kRingRadius = 178;

// Relative to the ring's centre; anchors count from 1.
Vec2 anchorPosition(int anchor);

// Anchor numbers joined by "_". None for a length that cannot be played.
std::span<const std::string_view> layoutsFor(int letters);

std::vector<int> anchorsOf(std::string_view layout);

float circleDiameter(int letters);

// How near a drag must come to take a circle: as generous as can be while the straight way between any
// two circles passes every other.
float touchRadius(std::span<const int> anchors);

}  // namespace hm::verse
