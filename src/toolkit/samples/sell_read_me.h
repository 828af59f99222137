// Marks an object as a note for whoever builds the scene. It does nothing.
#pragma once

#include "platform/scene/behaviour.h"

namespace hm {

class SellReadMe : public Behaviour {};

}  // namespace hm
