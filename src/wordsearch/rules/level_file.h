// The word search's level file: an XML document with one `level` element for each level, in order. Reading
// keeps every element as it is written, so that a faulty one never shifts the levels after it; a level is
// checked when it is about to be played.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm::wordsearch {

inline constexpr std::string_view kLevelFilePath = "WordSearch/Levels";

// One element, with nothing trimmed or converted. A missing attribute reads as empty.
struct LevelText {
    std::string words;  // joined by ","
    std::string gridSize;
    std::string verse;
    std::string author;

    bool operator==(const LevelText&) const = default;
};

// A level that can be played.
struct Level {
    int side = 0;                    // of the square grid; no word is longer
    std::vector<std::string> words;  // upper case, distinct, each a whole word of the verse
    std::string verse;
    std::string author;
};

// Entry k is level k + 1. A text that is not XML is logged and has no levels.
std::vector<LevelText> readLevelFile(std::string_view xml);

// Logs what is wrong, under the level's number, and gives nothing when the level is malformed.
std::optional<Level> checkLevel(const LevelText& text, int levelNumber);

}  // namespace hm::wordsearch
