// Sound through SDL2_mixer. A background thread opens the device when the first sound is asked for and does
// all loading and mixer calls, so neither a slow sound server nor a large clip holds up a frame.
//
// It starts and stops SDL's audio subsystem by itself: destroy it before calling SDL_Quit.
#pragma once

#include <memory>

#include "platform/services/audio.h"
#include "platform/services/resources.h"

namespace hm::desktop {

std::unique_ptr<Audio> makeMixerAudio(const Resources& resources);

}  // namespace hm::desktop
