// Sound files on disk: Ogg Vorbis when the name ends in ".ogg", otherwise 16-bit WAV. Both functions throw
// std::runtime_error with the path and the reason.
#pragma once

#include <filesystem>

#include "tools/content/sound/audio.h"

namespace hm::content {

void writeSoundFile(const std::filesystem::path& path, const Audio& audio);
Audio readSoundFile(const std::filesystem::path& path);

}  // namespace hm::content
