/*
 * Plays a sound effect, or silently drops it while this game's own sound switch is off.
 */
#include "sentence/play/fixtures.h"

#include "toolkit/audio/sfx_sound.h"

namespace hm::sentence {

void playSound(std::string_view clip) {
    if (isSwitchedOn(SettingsDefaultsHandler::SOUNDS)) SFXsound::PlaySound(clip);
}

}  // namespace hm::sentence
