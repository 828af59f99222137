/*
 * Listens to the desktop mixer by having SDL write its output to a file, and checks the holds on
 * sound through recorded events. The mixer tests play sounds of one constant byte, so sounds that
 * overlap show up as a run of their sum. They poll the file while playback goes on and give up at
 * a size, not after a time.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/mixer_audio.h"
#include "tests/support/test_services.h"

namespace hm {
namespace {

using namespace std::string_literals;

// A second of mono sound whose every sample has both bytes equal to `byte`.
std::string steadyWav(char byte) {
    // The header announces 16-bit mono PCM at 44100 samples a second, which makes 88200 bytes of
    // data. The s suffix keeps the zero bytes, at which a plain C string would end.
    return "RIFF\xac\x58\x01\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
           "data\x88\x58\x01\0"s +
           std::string(88200, byte);
}

// SDL's "disk" driver writes what would have been heard to a file.
TEST(Audio, EffectsOverlapEachOtherAndTheOneMusicTrack) {
    const test::TempFolder folder;
    // Both variables must be set before the mixer is made, since SDL reads them when it opens the
    // audio device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    folder.write("one.wav", steadyWav(1));
    folder.write("four.wav", steadyWav(4));
    folder.write("sixteen.wav", steadyWav(16));
    const desktop::AssetFolder assets(folder.path());

    const auto sound = desktop::makeMixerAudio(assets);
    sound->playMusic("sixteen");
    sound->playMusic("four");
    // A missing effect must disturb neither the music nor the effects that follow.
    sound->playEffect("absent");
    sound->playEffect("one");
    sound->playEffect("one");

    constexpr size_t kBytesInEffect = 2 * 88200;
    std::string heard;
    // Equal bytes add without a carry: 0x0404 + 0x0101 + 0x0101 is 0x0606. If "sixteen" still
    // played the bytes would be 22, and with a single effect 5.
    const std::string mix(64, 4 + 1 + 1);
    while (heard.find(mix) == heard.npos && heard.size() < 4 * kBytesInEffect) {
        std::this_thread::yield();
        heard = folder.read("heard.raw");
    }
    EXPECT_NE(heard.find(mix), heard.npos);
}

TEST(Audio, AFullScreenAdLetsAPlayingEffectFinish) {
    const test::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    folder.write("one.wav", steadyWav(1));
    const desktop::AssetFolder assets(folder.path());

    const auto sound = desktop::makeMixerAudio(assets);
    sound->playEffect("one");
    sound->setHold(AudioHold::FullScreenAd, true);

    // Cut, it would be heard for a buffer or two; it is heard for at least half its second.
    constexpr size_t kHalfOfIt = 88200;
    const std::string run(kHalfOfIt, 1);
    std::string heard;
    while (heard.find(run) == heard.npos && heard.size() < 8 * kHalfOfIt) {
        std::this_thread::yield();
        heard = folder.read("heard.raw");
    }
    EXPECT_NE(heard.find(run), heard.npos);
}

TEST(Audio, SoundComesBackOnlyWhenEveryHoldIsLifted) {
    test::TestServices run;
    audio().setHold(AudioHold::FullScreenAd, true);
    audio().setHold(AudioHold::AppPaused, true);
    // Lifting one hold must leave the other in force; a single shared flag would be cleared here
    // and let the next effect through.
    audio().setHold(AudioHold::AppPaused, false);
    audio().playEffect("Sounds/during the ad");
    audio().setHold(AudioHold::FullScreenAd, false);
    audio().playEffect("Sounds/after it");
    EXPECT_THAT(run.recording.events.names("sound"), testing::ElementsAre("after it"));
}

}  // namespace
}  // namespace hm
