/*
 * Passes Audio to and from libsndfile as interleaved float frames, starting at the first element's
 * x, so each element must be exactly kChannels packed floats. Reading does not convert: another
 * channel count or sample rate is refused.
 */
#include "tools/content/sound/sound_file.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>

namespace hm::content {
namespace {

constexpr int kChannels = 2;
constexpr double kVorbisQuality = 0.5;
constexpr size_t kFramesPerWrite = 4096;  // the Vorbis encoder keeps what it is handed on the stack

[[noreturn]] void fail(const std::filesystem::path& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), reason));
}

}  // namespace

void writeSoundFile(const std::filesystem::path& path, const Audio& audio) {
    const bool vorbis = path.extension() == ".ogg";
    const int format = vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SndfileHandle file(path.c_str(), SFM_WRITE, format, kChannels, kSampleRate);
    if (file.error()) fail(path, file.strError());
    double quality = kVorbisQuality;
    // libsndfile takes the quality only before the first audio is written, so this must stay ahead
    // of the loop.
    if (vorbis) file.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (size_t at = 0; at < audio.size(); at += kFramesPerWrite) {
        // The last block may be shorter: 10000 frames go out as 4096, 4096 and 1808.
        const auto count = static_cast<sf_count_t>(std::min(kFramesPerWrite, audio.size() - at));
        // writef counts frames, not single floats, and a smaller count than asked means that the
        // write failed.
        if (file.writef(&audio[at].x, count) != count) fail(path, file.strError());
    }
}

Audio readSoundFile(const std::filesystem::path& path) {
    SndfileHandle file(path.c_str());
    if (file.error()) fail(path, file.strError());
    // Refusing an empty file also guarantees that audio[0] below exists.
    if (file.channels() != kChannels || file.samplerate() != kSampleRate || file.frames() == 0)
        fail(path, fmt::format("holds no stereo sound at {} Hz", kSampleRate));
    Audio audio(file.frames());
    if (file.readf(&audio[0].x, file.frames()) != file.frames()) fail(path, "ends early");
    return audio;
}

}  // namespace hm::content
