// The driver's commands.
#pragma once

#include <string>

#include "tools/harness/stage.h"

namespace hm::driver {

// Carries out one line and answers with one line of JSON, whatever goes wrong.
std::string answer(harness::Stage& stage, std::string_view line);

std::string commandSummary();

}  // namespace hm::driver
