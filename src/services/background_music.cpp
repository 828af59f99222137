/*
 * Chooses between the shell's track and a live game's, and passes on differences from what was
 * last asked of the channel. The latest GameMusic to be enabled counts; once it is no longer live
 * the shell's track returns.
 */
#include "services/background_music.h"

#include "platform/services/audio.h"
#include "platform/services/settings.h"

namespace hm {
namespace {

Ref<GameMusic>& latestGameMusic = processState<Ref<GameMusic>>();

bool isSwitchedOff(const GameMusic& music) {
    return music.muted || (!music.switchKey.empty() && settings().getInt(music.switchKey, 1) == 0);
}

}  // namespace

void GameMusic::onEnable() {
    latestGameMusic = this;
}

void MainBackgroundSound::play(std::string track) {
    shellTrack_ = std::move(track);
    // Forgetting the last track makes refresh() start one that is already playing over again.
    playing_.clear();
    refresh();
}

void MainBackgroundSound::refresh() {
    const GameMusic* game = latestGameMusic && latestGameMusic->isLive() ? latestGameMusic.get() : nullptr;
    const std::string& track = game ? game->track : shellTrack_;
    const bool muted = settings().getString(kPreferenceKey, "") == "Off" || (game && isSwitchedOff(*game));
    if (muted != muted_) audio().setMusicMuted(muted_ = muted);
    if (track == playing_) return;
    playing_ = track;
    if (track.empty())
        audio().stopMusic();
    else
        audio().playMusic(track);
}

void MainBackgroundSound::onSceneLoaded() {
    // Taking over the channel's actual state lets a track that should go on do so without a
    // restart.
    playing_ = audio().music().track;
    muted_ = audio().music().muted;
    refresh();
}

}  // namespace hm
