// Sources: a clip, a volume and a switch of one's own over the platform's sound. Clips are resource paths.
#pragma once

#include <deque>
#include <string>

#include "platform/services/audio.h"

namespace hm {

// For effects, which overlap.
class AudioSource {
public:
    std::string clip;
    float volume = 1;
    bool mute = false;

    void Play() { PlayOneShot(clip); }
    void PlayOneShot(const std::string& path);
    void Stop();

private:
    std::deque<Audio::EffectId> recent_;
};

// For a track on the one music channel, which whoever plays next takes over.
class MusicSource {
public:
    std::string clip;

    bool isPlaying() const { return !clip.empty() && audio().music().track == clip; }
    float volume() const { return audio().music().volume; }
    void setVolume(float volume) { audio().setMusicVolume(volume); }

    void Play();
    void Stop();
};

}  // namespace hm
