// Performs a whole score: its notes are placed between the speakers, given a room, and brought to the
// loudness that all effects, or all music, share. The same score always gives the same samples.
#pragma once

#include "tools/content/sound/audio.h"
#include "tools/content/sound/score.h"

namespace hm::content {

Audio mix(const Score& score);

}  // namespace hm::content
