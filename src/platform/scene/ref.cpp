/*
 * Logs an error and aborts when an empty Ref is dereferenced.
 */
#include "platform/scene/ref.h"

#include <cstdlib>

#include "platform/core/log.h"

namespace hm {

void detail::emptyRefUsed() {
    log::error("A handle was used after its object had gone");
    std::abort();
}

}  // namespace hm
