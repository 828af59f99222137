/*
 * Plays effects by name for callers anywhere, once a first copy has registered itself; a
 * preference that was never stored counts as off.
 */
#include "toolkit/audio/sfx_sound.h"

#include "platform/scene/world.h"
#include "platform/services/audio.h"
#include "platform/services/settings.h"

namespace hm {

void SFXsound::PlaySound(std::string_view clip) {
    if (!instanceSFX || settings().getString(kPreferenceKey, "") != "On") return;
    hitSound = "Sounds/" + std::string(clip);
    audio().playEffect(hitSound);
}

void SFXsound::onCreate() {
    keepFirstCopy(instanceSFX, *this);
}

}  // namespace hm
