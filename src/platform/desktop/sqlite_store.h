// Settings in an SQLite file. Commits go to a write-ahead log without waiting for the disk, which survives a
// kill and cannot be corrupted by a power cut. A damaged file is set aside, never deleted. A file that is
// sound but cannot be read just now is left alone, so that a fresh start is never written over progress.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/notices.h"
#include "platform/services/settings.h"

namespace hm::desktop {

std::unique_ptr<SettingsStore> makeSqliteStore(std::filesystem::path file, Notices& notices);

}  // namespace hm::desktop
