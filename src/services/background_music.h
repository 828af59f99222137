// The background music. The shell's chosen track plays everywhere, except while a game has music of its own:
//
//     scene.add("BgMusic").add<GameMusic>("Music/WordSearch", "BgMusic");
//
// Put that in each of the game's scenes. The track plays on from one of them to the next, and the shell's
// comes back after the last. There is one channel, and "MusicPref" mutes it whoever is playing.
#pragma once

#include <string>

#include "platform/scene/world.h"

namespace hm {

// Has the channel for as long as it is live.
class GameMusic : public Behaviour {
public:
    // While the number stored under `switchKey` is 0 the track is muted; a change is heard at once.
    explicit GameMusic(std::string track, std::string switchKey = {})
        : track(std::move(track)), switchKey(std::move(switchKey)) {}

    const std::string track, switchKey;
    bool muted = false;

    void onEnable() override;
};

// On the object "MainBgSound", which outlives the home scene.
class MainBackgroundSound : public Behaviour {
public:
    static constexpr std::string_view kPreferenceKey = "MusicPref";

    static inline Ref<MainBackgroundSound>& instanceHome = processState<Ref<MainBackgroundSound>>();
    static MainBackgroundSound* Instance() { return instanceHome; }

    // Makes it the shell's track, and starts it from the beginning.
    void play(std::string track);

    // Brings the channel in line with the screen and the stored choices. It runs each frame by itself.
    void refresh();

    void onCreate() override { keepFirstCopy(instanceHome, *this); }
    void onSceneLoaded() override;
    void onLateUpdate() override { refresh(); }

private:
    std::string shellTrack_;

    // What was last asked of the channel, so that anyone else who uses it is left alone until the next scene.
    std::string playing_;
    bool muted_ = false;
};

}  // namespace hm
