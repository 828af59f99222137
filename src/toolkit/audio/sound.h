// Effects by kind, for the toolkit's own widgets, with a switch of their own ("sound_enabled"). The games'
// screens play theirs by name through SFXsound.
#pragma once

#include <string>
#include <vector>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"
#include "toolkit/audio/audio_source.h"

namespace hm {

class Sound : public Behaviour {
public:
    enum class Button { Default };
    enum class Others { imageJoined, ImagePieceAppear, right, wrong, pick, playBtn, saveClick, LevelSelect };

    static inline Ref<Sound>& instance = processState<Ref<Sound>>();
    static constexpr std::string_view kSetting = "sound_enabled";

    AudioSource audioSource;
    AudioSource loopAudioSource;

    // By Button and by Others. A kind without a clip is silent.
    std::vector<std::string> buttonClips{"Sounds/back button"};
    std::vector<std::string> otherClips{"Sounds/imageJoined",
                                        "Sounds/ImagePieceAppear1",
                                        "Sounds/right",
                                        "Sounds/wrong answer",
                                        "Sounds/Picksound",
                                        "Sounds/play button",
                                        "Sounds/screenshot sound",
                                        "Sounds/level selection click"};

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled);
    void UpdateSetting() { audioSource.mute = IsMuted(); }

    void Play(const std::string& clip) { audioSource.PlayOneShot(clip); }
    void Play(AudioSource& source);
    void Play(Others type, float volume = 1);
    void PlayButton(Button type = Button::Default);
    void PlayLooping(Others type, float volume = 1);
    void StopLooping() { loopAudioSource.Stop(); }

    void onCreate() override { instance = this; }
    void onStart() override { UpdateSetting(); }
};

// Clips that a scene keeps at hand, by Type.
struct OtherSound : Behaviour {
    enum class Type { CoinCollected };
    std::vector<std::string> audioClips;
};

struct ButtonSound : Behaviour {
    enum class Type { Def, Gratz };
    std::vector<std::string> audioClips;
};

// The entry of a list of clips for one kind; empty when the list is too short.
template <class Kind>
std::string clipFor(const std::vector<std::string>& clips, Kind kind) {
    const auto index = static_cast<size_t>(kind);
    return index < clips.size() ? clips[index] : std::string();
}

}  // namespace hm
