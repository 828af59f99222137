// Fetches six advertising identifiers from the template server and stores them under their own names.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"

namespace hm {

struct GTil {
    // The fetch ends with `behaviour`. Without a template host there is none.
    static void Init(Behaviour& behaviour);

    static Routine PushInfo(std::string url);
};

}  // namespace hm
