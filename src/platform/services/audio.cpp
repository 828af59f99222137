/*
 * Keeps the music state and the set of holds, and leaves the sound itself to a subclass. Each
 * change is stored first and announced through stateChanged() afterwards, so an override finds the
 * new values in place.
 */
#include "platform/services/audio.h"

#include <algorithm>

namespace hm {

Audio::EffectId Audio::playEffect(std::string_view path, float volume) {
    // Counts up even when a hold drops the effect, so a dropped effect does not share its id with
    // the one before.
    ++lastEffect_;
    if (!held()) startEffect(lastEffect_, path, std::clamp(volume, 0.f, 1.f));
    return lastEffect_;
}

void Audio::playMusic(std::string_view path) {
    music_.track = path;
    music_.paused = false;
    ++music_.starts;
    stateChanged();
}

void Audio::stopMusic() {
    music_.track.clear();
    stateChanged();
}

void Audio::setMusicPaused(bool paused) {
    music_.paused = paused;
    stateChanged();
}

void Audio::setMusicMuted(bool muted) {
    music_.muted = muted;
    stateChanged();
}

void Audio::setMusicVolume(float volume) {
    music_.volume = std::clamp(volume, 0.f, 1.f);
    stateChanged();
}

void Audio::setHold(AudioHold reason, bool held) {
    if (held) {
        holds_.insert(reason);
    } else {
        holds_.erase(reason);
    }
    stateChanged();
}

}  // namespace hm
