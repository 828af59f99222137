// Unpacks an untrusted zip archive into an empty folder. Meant for a background thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

namespace hm::desktop {

struct UnpackedFiles {
    std::vector<std::string> paths;  // relative to the folder
    std::string error;
};

// On an error the folder may hold part of the archive; the caller removes it.
UnpackedFiles unpackZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                        int64_t mostBytes, std::stop_token stop);

}  // namespace hm::desktop
