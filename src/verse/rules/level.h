// The packaged level records, and the loader that turns the chosen one into the board's word lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/process_state.h"

namespace hm::verse {

// What the board can ask: how many hidden words, and of how many letters.
constexpr size_t kMostWords = 2;
constexpr size_t kShortestWord = 3, kLongestWord = 8;

struct OrvellaGameLevel {
    std::string Quote;  // the verse cut at each hidden word, the pieces joined by "-"
    std::string Author;
    std::string Words;  // the hidden words, joined by ","
};

std::string categoryLevelPath(int category, int level);
std::string pathLevelPath(int level);

// Nothing for a record that the board could not play.
std::optional<OrvellaGameLevel> parseLevel(std::string_view json);

// Nothing, and a line in the log, for one that is missing or damaged.
std::optional<OrvellaGameLevel> readLevel(const std::string& resourcePath);

// The loaded level. Hidden word i fills the gap between pieces i and i + 1.
inline auto& Quote_Words = processState<std::vector<std::string>>();
inline auto& WordsArray = processState<std::vector<std::string>>();
inline std::string& AuthorName = processState<std::string>();

struct TessaryXmlLoader {
    // The level that the hand-off fields name, of a category or of the path. After false the lists are
    // empty, and the caller stays where it is rather than open the board.
    static bool parseXmlFile();
    static bool parseXmlFilePath();

    static void resetArray();
};

}  // namespace hm::verse
