// Judges the board that the game's own generator makes of a level's answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hm::content {

// The largest board whose letters are still easy to read on a phone.
inline constexpr int kMostColumns = 9;
inline constexpr int kMostRows = 8;

// The board's rows from the top, with "." for an empty cell. There must be at least one answer.
std::vector<std::string> drawBoard(const std::vector<std::string>& answers);

// Why the board will not do, if it will not: an answer is left off, two overlap along a line, or it is too
// large.
std::optional<std::string> boardFault(const std::vector<std::string>& answers);

}  // namespace hm::content
