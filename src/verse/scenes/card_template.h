// The card that the board opens over a solved verse.
#pragma once

#include "platform/scene/node.h"

namespace hm::verse {

Node& cardTemplate(Node& canvas);

}  // namespace hm::verse
