// One level of the verse game, made from a line such as "Psalm 23:1 | SHEPHERD": the verse is looked up,
// the hidden words are found in it, and everything the board relies on is checked.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/content/scripture/scripture.h"

namespace hm::content {

struct Level {
    ContentLine line;
    Reference reference;
    std::string verse;
    std::vector<std::string> words;   // In upper case, in the order of the verse.
    std::vector<std::string> pieces;  // The verse around the words: one more than there are words.
};

// Which words may hide, in upper case.
struct Vocabulary {
    std::set<std::string> familiar;
    std::set<std::string> filler;  // Familiar, but with no meaning of their own to guess at.

    static Vocabulary read(const std::filesystem::path& fillerFile);
};

// Throws ContentError, naming the line, when the level would not be fair or could not be shown.
Level makeLevel(const ContentLine& line, const Scripture& scripture, const Vocabulary& vocabulary);

}  // namespace hm::content
