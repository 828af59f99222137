// JSON as the desktop services write it.
#pragma once

#include <nlohmann/json.hpp>

namespace hm::desktop {

// One line. Malformed UTF-8 is replaced, where the library would throw.
inline std::string toJsonLine(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace hm::desktop
