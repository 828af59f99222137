// The codec for lists of numbers that are stored as one string, such as "3_0_12".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Always as many entries as `defaults`: a missing or unreadable entry reads as its default, good entries
// are kept, and surplus ones are dropped.
std::vector<int> readJoinedList(std::string_view stored, std::span<const int> defaults, char separator = '_');

std::string writeJoinedList(std::span<const int> entries, char separator = '_');

}  // namespace hm
