/*
 * Judges names by their text alone, without touching the disk.
 */
#include "platform/services/paths.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace hm {

bool isPlainName(std::string_view name) {
    constexpr size_t kLongestName = 255;
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
    // Taken as unsigned, because a signed char would make the bytes of UTF-8 letters negative and
    // so less than a space.
    return std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; });
}

bool isInsidePath(std::string_view path) {
    if (path.ends_with('/')) path.remove_suffix(1);
    return std::ranges::all_of(split(path, '/'), isPlainName);
}

}  // namespace hm
