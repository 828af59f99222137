// Checks for names and paths that come from outside, before they are joined to a folder of ours.
#pragma once

#include <string_view>

namespace hm {

// One file name: not empty, not "." or "..", and free of slashes and control characters.
bool isPlainName(std::string_view name);

// Plain names joined by "/". A final "/" is allowed.
bool isInsidePath(std::string_view path);

}  // namespace hm
