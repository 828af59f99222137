/*
 * Reads a separated string of numbers over a copy of the defaults, and writes such a string back
 * through join.
 */
#include "platform/core/joined_list.h"

#include "platform/core/strings.h"

namespace hm {

std::vector<int> readJoinedList(std::string_view stored, std::span<const int> defaults, char separator) {
    std::vector<int> entries(defaults.begin(), defaults.end());
    const auto pieces = split(stored, separator);
    // With defaults {1, 2, 3}, "7_x" reads as {7, 2, 3}.
    for (size_t i = 0; i < std::min(entries.size(), pieces.size()); ++i)
        entries[i] = parseInt(pieces[i]).value_or(entries[i]);
    return entries;
}

std::string writeJoinedList(std::span<const int> entries, char separator) {
    return join(entries, std::string_view(&separator, 1));
}

}  // namespace hm
