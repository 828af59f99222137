/*
 * Switches background tracks through a coroutine: Play turns away requests that need no change,
 * stops any change still running and starts PlayNewMusic, which fades, swaps the clip and restores
 * the volume. The stored switch is read at the moment a track would start, so currentType is
 * remembered even while music is off, and UpdateSetting can start that track later.
 */
#include "toolkit/audio/music.h"

#include <array>

#include "platform/scene/clock.h"
#include "platform/services/secure_settings.h"
#include "toolkit/audio/sound.h"
#include "toolkit/utils/collections.h"

namespace hm {
namespace {

constexpr std::array kTracks{Music::Type::Main0};
constexpr double kSecondsBetweenChanges = 60;
constexpr float kQuiet = 0.1f, kFadeStep = 0.2f, kFadeStepSeconds = 0.1f;

}  // namespace

void Music::ChangeMusic() {
    if (frameClock().time - lastMusicTime <= kSecondsBetweenChanges) return;
    Play(CUtils::GetRandom(kTracks));
    lastMusicTime = frameClock().time;
}

void Music::Play(Type type) {
    if (type == Type::None || (type == currentType && audioSource.isPlaying())) return;
    stopRoutines();
    run(PlayNewMusic(type));
}

bool Music::IsEnabled() {
    return secureSettings().getBool(kSetting, true);
}

void Music::SetEnabled(bool enabled, bool updateMusic) {
    secureSettings().setBool(kSetting, enabled);
    if (updateMusic) UpdateSetting();
}

void Music::UpdateSetting() {
    if (IsEnabled())
        Play();
    else
        Stop();
}

// The channel is shared, so it is handed back silent and at full volume.
void Music::onDisable() {
    stopRoutines();
    Stop();
    if (std::exchange(fading_, false)) audioSource.setVolume(1);
}

Routine Music::PlayNewMusic(Type type) {
    fading_ = true;
    // From full volume this takes five steps, 0.8, 0.6, 0.4, 0.2 and 0, or about half a second. A
    // change that interrupts another carries on from the volume reached.
    while (audioSource.volume() >= kQuiet) {
        audioSource.setVolume(std::max(audioSource.volume() - kFadeStep, 0.f));
        co_await seconds(kFadeStepSeconds);
    }
    Stop();
    currentType = type;
    audioSource.clip = clipFor(musicClips, type);
    if (IsEnabled()) audioSource.Play();
    audioSource.setVolume(1);
    fading_ = false;
}

}  // namespace hm
