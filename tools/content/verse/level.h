// One level of the verse game, made from a line such as "Psalm 23:1 | SHEPHERD": the verse is looked up,
// the hidden words are found in it, and everything the board relies on is checked.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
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

// Whether two words in upper case are forms of one word: WAITS and WAIT, WATERED and WATERS, GREATLY and
// GREATNESS, LOVING and LOVE.
bool formsOfOneWord(std::string_view a, std::string_view b);

// The words of the verse that give a hidden word away in another form, each after the word it gives away:
// {"WAITS", "wait"}. Filler words give nothing away.
std::vector<std::pair<std::string, std::string>> otherFormsShown(const Level& level,
                                                                 const Vocabulary& vocabulary);

}  // namespace hm::content
