// The words a crossword level may ask for and the words it accepts. The first list is short and the second
// long, since players resent both being asked an obscure word and being refused a real one.
#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "tools/content/scripture/content_file.h"

namespace hm::content {

// All in upper case.
struct Vocabulary {
    std::set<std::string> familiar;   // may be answers
    std::set<std::string> accepted;   // earn a bonus
    std::set<std::string> scripture;  // may make a wheel
    std::set<std::string> withheld;   // neither asked for nor rewarded, with the blocked words

    // Blocked, or withheld here, as the word or as its plural.
    bool refuses(const std::string& word) const;
};

// From the installed word lists and Bible text, and the file of withheld words.
Vocabulary readVocabulary(const std::filesystem::path& withheldFile);

// The words of the withheld file, in upper case. Throws ContentError, naming the line, at a word that is not
// made of letters, since it could never match and would withhold nothing.
std::set<std::string> readWithheldWords(std::span<const ContentLine> lines);

// Whether the wheel holds every letter of the word, as often as the word needs it.
bool canSpell(std::string_view wheel, std::string_view word);

}  // namespace hm::content
