/*
 * Turns a kind of effect into a clip path through clipFor and hands it to one of two sources, so
 * StopLooping leaves the short effects alone.
 */
#include "toolkit/audio/sound.h"

#include "platform/services/secure_settings.h"

namespace hm {

bool Sound::IsEnabled() {
    return secureSettings().getBool(kSetting, true);
}

void Sound::SetEnabled(bool enabled) {
    secureSettings().setBool(kSetting, enabled);
    // Playing by clip doesn't read the setting, so the source's mute flag must follow it.
    UpdateSetting();
}

void Sound::Play(AudioSource& source) {
    if (IsEnabled()) source.Play();
}

void Sound::Play(Others type, float volume) {
    audioSource.volume = volume;
    Play(clipFor(otherClips, type));
}

void Sound::PlayButton(Button type) {
    Play(clipFor(buttonClips, type));
}

void Sound::PlayLooping(Others type, float volume) {
    loopAudioSource.volume = volume;
    loopAudioSource.PlayOneShot(clipFor(otherClips, type));
}

}  // namespace hm
