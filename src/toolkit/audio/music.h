// Background music for a game that has no keeper of its own, with its own switch ("music_enabled"). The old
// track fades before a new one begins.
#pragma once

#include <string>
#include <vector>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"
#include "toolkit/audio/audio_source.h"

namespace hm {

class Music : public Behaviour {
public:
    enum class Type { None, Main0 };

    static inline Ref<Music>& instance = processState<Ref<Music>>();
    static constexpr std::string_view kSetting = "music_enabled";

    MusicSource audioSource;
    std::vector<std::string> musicClips{"", "Music/Shell_1"};  // by Type
    Type currentType = Type::None;
    double lastMusicTime = -2147483648.0;  // long ago, so that the first change is allowed

    // Picks a track, at most once a minute.
    void ChangeMusic();

    // Both leave a track that is already playing alone.
    void Play(Type type);
    void Play() { Play(currentType); }
    void Stop() { audioSource.Stop(); }

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    void SetEnabled(bool enabled, bool updateMusic = false);
    void UpdateSetting();

    void onCreate() override { instance = this; }
    void onStart() override { ChangeMusic(); }
    void onDisable() override;

private:
    Routine PlayNewMusic(Type type);

    bool fading_ = false;
};

}  // namespace hm
