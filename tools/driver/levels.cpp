#include "tools/driver/levels.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace hm::driver {

using nlohmann::json;

json levelsOf(std::string_view game) {
    throw std::runtime_error(fmt::format("no game is named \"{}\"", game));
}

}  // namespace hm::driver
