/*
 * Demangles a type's name and keeps what follows the last colon, so hm::Radio becomes "Radio".
 */
#include "toolkit/extensions/singletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/strings.h"

namespace hm::TLV::GameUtils {

std::string shortNameOf(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free; on failure it returns null and the
    // raw name is used.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return full ? split(full.get(), ':').back() : type.name();
}

}  // namespace hm::TLV::GameUtils
