// The data folder as game code may see it. An archive is unpacked into a hidden folder in the background and
// moved into place only once all of it has proved sound.
#pragma once

#include <cstdint>

#include "platform/services/files.h"
#include "platform/services/notices.h"

namespace hm::desktop {

std::unique_ptr<Files> makeDataFiles(std::filesystem::path root, int64_t mostUnpackedBytes, Notices& notices);

}  // namespace hm::desktop
