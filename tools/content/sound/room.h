// Reverberation: places dry sound in a soft, wide room.
#pragma once

#include "tools/content/sound/audio.h"

namespace hm::content {

// `seconds` is the time the echoes take to fall by 60 dB. The audio grows by as much, to hold them.
void addRoom(Audio& audio, double seconds);

}  // namespace hm::content
