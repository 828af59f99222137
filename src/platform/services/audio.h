// Sound: one-shot effects that overlap, and one looping music channel, so two tracks never play at once.
// Clips are named by resource path ("Sounds/back button"). A missing clip or sound device means silence.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace hm {

struct MusicState {
    std::string track;  // empty while stopped
    int starts = 0;     // goes up with each playMusic(), which tells a restart from no change
    bool paused = false;
    bool muted = false;
    float volume = 1;
};

// Each reason is raised and lowered by itself; sound comes back when none is left. A full-screen ad lets
// the effects that were already playing finish, such as the tap that opened it; an app in the background
// is silent at once.
enum class AudioHold { FullScreenAd, AppPaused };

class Audio {
public:
    using EffectId = int;

    virtual ~Audio() = default;

    // An effect asked for during a hold is dropped.
    EffectId playEffect(std::string_view path, float volume = 1);
    virtual void stopEffect(EffectId effect) = 0;

    // From its beginning, in place of whatever was playing. Mute and volume stay as they are.
    void playMusic(std::string_view path);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicMuted(bool muted);
    void setMusicVolume(float volume);
    const MusicState& music() const { return music_; }

    void setHold(AudioHold reason, bool held);
    bool held() const { return !holds_.empty(); }
    bool cutsPlayingEffects() const { return holds_.contains(AudioHold::AppPaused); }

protected:
    virtual void startEffect(EffectId effect, std::string_view path, float volume) = 0;

    // music() or held() may have changed.
    virtual void stateChanged() = 0;

private:
    MusicState music_;
    std::set<AudioHold> holds_;
    EffectId lastEffect_ = 0;
};

Audio& audio();

}  // namespace hm
