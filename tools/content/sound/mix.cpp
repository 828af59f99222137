#include "tools/content/sound/mix.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <numbers>

#include "tools/content/sound/room.h"
#include "tools/content/sound/tone.h"

namespace hm::content {
namespace {

// Decibels below full scale. They leave room for a few effects to sound over the music at once.
constexpr double kEffectLoudness = -20;
constexpr double kMusicLoudness = -27;

// The ear judges a short sound by about its loudest tenth of a second.
constexpr double kEffectWindowSeconds = 0.1;
constexpr double kSilenceDecibels = -58;
constexpr double kFadeSeconds = 0.03;

// No player strikes two notes alike; without this much unevenness the music sounds like a machine.
constexpr float kMostLateSeconds = 0.014f;
constexpr float kSoftestTouch = 0.84f;

Audio playNotes(const Score& score) {
    Audio audio;
    Random random;
    for (Note note : score.notes) {
        if (score.loopSeconds > 0) {
            note.start += random.real(0, kMostLateSeconds);
            note.level *= random.real(kSoftestTouch, 1);
        }
        const auto tone = renderTone(note, random);
        const size_t start = framesIn(note.start);
        audio.resize(std::max(audio.size(), start + tone.size()), glm::vec2(0));
        const float angle = (note.pan + 1) * std::numbers::pi_v<float> / 4;
        const glm::vec2 gain = note.level * glm::vec2(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < tone.size(); ++i) audio[start + i] += gain * tone[i];
    }
    return audio;
}

// Scales the audio so that its loudest stretch of `window` frames has that root mean square.
void setLoudness(Audio& audio, size_t window, double decibels) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < audio.size(); ++i) {
        energy += glm::dot(audio[i], audio[i]);
        if (i >= window) energy -= glm::dot(audio[i - window], audio[i - window]);
        most = std::max(most, energy);
    }
    const auto loudness = static_cast<float>(std::sqrt(most / 2 / static_cast<double>(window)));
    const float gain = fromDecibels(decibels) / loudness;
    for (glm::vec2& frame : audio) frame *= gain;
}

// What still rings when the loop ends is heard over its beginning, just as if the players went round again.
void wrapTail(Audio& audio, size_t length) {
    for (size_t i = length; i < audio.size(); ++i) audio[i % length] += audio[i];
    audio.resize(length, glm::vec2(0));
}

void trimTail(Audio& audio) {
    const float silence = fromDecibels(kSilenceDecibels);
    while (!audio.empty() && glm::length(audio.back()) < silence) audio.pop_back();
    const size_t fade = std::min(framesIn(kFadeSeconds), audio.size());
    for (size_t i = 0; i < fade; ++i)
        audio[audio.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Audio mix(const Score& score) {
    Audio audio = playNotes(score);
    addRoom(audio, score.roomSeconds);
    if (score.loopSeconds > 0) {
        wrapTail(audio, framesIn(score.loopSeconds));
        setLoudness(audio, audio.size(), kMusicLoudness + score.gainDecibels);
    } else {
        setLoudness(audio, framesIn(kEffectWindowSeconds), kEffectLoudness + score.gainDecibels);
        trimTail(audio);
    }
    return audio;
}

}  // namespace hm::content
