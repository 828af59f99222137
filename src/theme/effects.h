// The gentle effects that drift over a background, and the burst of stars for a right answer.
#pragma once

#include "platform/motion/particles.h"
#include "platform/scene/node.h"

namespace hm::theme {

enum class Ambience { Petals, Snow, Motes, Fireflies, Leaves };
constexpr int kAmbienceCount = 5;

// Fills `parent`.
Particles& ambience(Node& parent, Ambience kind);

// Bursts each time its object is shown, and at each `play()`. It is created hidden.
Particles& starBurst(Node& parent, std::string name = "Stars");

}  // namespace hm::theme
