/*
 * Plays effects and music on a thread of its own. MixerAudio turns each request into a command
 * that carries copies of its values and queues it under a mutex; the first command starts the
 * thread. That thread builds a Mixer and runs the commands in the order they came, and since
 * nothing else touches the Mixer, it needs no lock. When the device does not open, commands are
 * still taken from the queue but dropped.
 */
#include "platform/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace hm::desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 24;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The open device. It lives on the sound thread.
class Mixer {
public:
    explicit Mixer(const Resources& resources) : resources_(resources) {
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ = started_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
        if (open_) Mix_AllocateChannels(kEffectChannels);
    }

    ~Mixer() {
        // Music and clips must be freed while the mixer is open. Left to the members' own
        // destructors, that would happen after Mix_CloseAudio.
        music_.reset();
        clips_.clear();
        if (open_) Mix_CloseAudio();
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();  // SDL does this by itself only for threads that it started
    }

    bool isOpen() const { return open_; }

    void play(Audio::EffectId effect, const std::string& path, float volume) {
        Mix_Chunk* sound = clip(path);
        if (!sound) return;
        int channel = Mix_GroupAvailable(kEveryChannel);
        // With every channel busy, the effect that has played longest gives way to the new one.
        if (channel < 0) channel = Mix_GroupOldest(kEveryChannel);
        if (channel < 0) return;
        // Set before playing, or the effect would begin at the volume of the channel's last one.
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, sound, 0);
        playing_[channel] = effect;
    }

    void stop(Audio::EffectId effect) {
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            // An entry outlives its effect, but halting a silent channel does nothing, and a
            // channel used again carries the newer effect's id.
            if (playing_[channel] == effect) Mix_HaltChannel(channel);
        }
    }

    void apply(const MusicState& state, bool held, bool cutEffects) {
        if (cutEffects) Mix_HaltChannel(kEveryChannel);
        Mix_VolumeMusic(state.muted ? 0 : mixerVolume(state.volume));
        if (state.track.empty()) {
            music_.reset();
        } else if (state.starts != musicStarts_ && !held) {
            // The count of starts is compared, not the track, so the same track can be started
            // afresh. During a hold the count is left alone, and the start then happens at the
            // first apply after the hold.
            musicStarts_ = state.starts;
            const auto file = resources_.locate(state.track);
            // A track that cannot be found or loaded leaves silence, and is not tried again until
            // the count changes.
            music_.reset(file ? Mix_LoadMUS(file->c_str()) : nullptr);
            if (music_) Mix_PlayMusic(music_.get(), kForever);
        }
        // This also follows a start made just above, so a track begun in the paused state is
        // paused straight away.
        if (held || state.paused) {
            Mix_PauseMusic();
        } else {
            Mix_ResumeMusic();
        }
    }

private:
    using Clip = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* clip(const std::string& path) {
        if (!clips_.contains(path)) {
            const auto file = resources_.locate(path);
            // A failed load is stored as null, so a missing clip is looked for once and not at
            // each play.
            clips_.emplace(path, Clip(file ? Mix_LoadWAV(file->c_str()) : nullptr, Mix_FreeChunk));
        }
        return clips_.at(path).get();
    }

    const Resources& resources_;
    bool started_ = false;
    bool open_ = false;
    std::map<std::string, Clip> clips_;
    std::array<Audio::EffectId, kEffectChannels> playing_{};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    int musicStarts_ = 0;
};

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Resources& resources) : resources_(resources) {}

    void stopEffect(EffectId effect) override {
        post([effect](Mixer& mixer) { mixer.stop(effect); });
    }

private:
    using Command = std::function<void(Mixer&)>;

    void startEffect(EffectId effect, std::string_view path, float volume) override {
        post([effect, path = std::string(path), volume](Mixer& mixer) { mixer.play(effect, path, volume); });
    }

    void stateChanged() override {
        // Without a thread nothing is playing yet, so a state with no track has nothing to change
        // and need not open the device.
        if (!thread_.joinable() && music().track.empty()) return;
        post([state = music(), held = held(), cut = cutsPlayingEffects()](Mixer& mixer) {
            mixer.apply(state, held, cut);
        });
    }

    void post(Command command) {
        // thread_ is checked and set outside the mutex, so requests must not come from several
        // threads at once.
        if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
        const std::lock_guard lock(mutex_);
        commands_.push_back(std::move(command));
        posted_.notify_one();
    }

    void serve(const std::stop_token& stop) {
        Mixer mixer(resources_);
        std::unique_lock lock(mutex_);
        // When a stop is asked for, the wait still returns true while commands are queued, so
        // these run before the thread ends.
        while (posted_.wait(lock, stop, [this] { return !commands_.empty(); })) {
            // The whole queue is taken under the lock and run without it, so a slow load does not
            // block post.
            const auto commands = std::exchange(commands_, {});
            lock.unlock();
            for (const Command& command : commands) {
                if (mixer.isOpen()) command(mixer);
            }
            lock.lock();
        }
    }

    const Resources& resources_;
    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<Command> commands_;
    std::jthread thread_;  // last, so that it is stopped and joined first
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(const Resources& resources) {
    return std::make_unique<MixerAudio>(resources);
}

}  // namespace hm::desktop
