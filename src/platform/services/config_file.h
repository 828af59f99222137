// Reads the configuration from TOML. A key that is left out keeps its default. Anything else that is wrong,
// an unknown key included, throws a StartupError that names the file, the line and the key.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/config.h"

namespace hm {

Config loadConfig(const std::filesystem::path& file);
Config parseConfig(std::string_view text, std::string_view fileName);

// Every key that is understood, as "section.key".
std::vector<std::string> configKeys();

}  // namespace hm
