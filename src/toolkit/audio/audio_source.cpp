/*
 * Plays effects that may overlap, remembering the latest 32 so that Stop can end them, and runs
 * the single music track.
 */
#include "toolkit/audio/audio_source.h"

namespace hm {

void AudioSource::PlayOneShot(const std::string& path) {
    constexpr size_t kMostAtOnce = 32;  // any older effect has long since ended
    if (mute || path.empty()) return;
    recent_.push_back(audio().playEffect(path, volume));
    if (recent_.size() > kMostAtOnce) recent_.pop_front();
}

void AudioSource::Stop() {
    for (Audio::EffectId effect : recent_) audio().stopEffect(effect);
    recent_.clear();
}

void MusicSource::Play() {
    if (!clip.empty()) audio().playMusic(clip);
}

void MusicSource::Stop() {
    // Another source's track is left playing.
    if (isPlaying()) audio().stopMusic();
}

}  // namespace hm
