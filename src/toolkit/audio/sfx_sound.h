// The one player of sound effects. It lives in the first scene and outlives it; clips are named as they are
// packaged under "Sounds/", and are heard only while the player's choice of effects is "On".
#pragma once

#include <string>
#include <string_view>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"

namespace hm {

class SFXsound : public Behaviour {
public:
    static constexpr std::string_view kPreferenceKey = "SfxPref";

    // Effects overlap. Silent without a player, or without such a clip.
    static void PlaySound(std::string_view clip);

    static SFXsound* Instance() { return instanceSFX; }

    static inline Ref<SFXsound>& instanceSFX = processState<Ref<SFXsound>>();
    static inline std::string& hitSound = processState<std::string>();  // the path of the last clip played

    void onCreate() override;
};

}  // namespace hm
