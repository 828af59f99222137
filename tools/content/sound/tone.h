// Turns one note into samples, by its instrument's recipe. The samples start and end at silence.
#pragma once

#include <vector>

#include "platform/core/random.h"
#include "tools/content/sound/score.h"

namespace hm::content {

std::vector<float> renderTone(const Note& note, Random& random);

}  // namespace hm::content
