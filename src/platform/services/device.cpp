/*
 * Answers the version and debug questions from values fixed at build time.
 */
#include "platform/services/device.h"

namespace hm {

std::string_view appVersion() {
    return HALLOWMERE_VERSION;
}

bool Device::isDebugBuild() const {
    return HALLOWMERE_DEBUG_BUILD;
}

}  // namespace hm
