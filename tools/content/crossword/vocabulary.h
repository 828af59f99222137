// The words a crossword level may ask for and the words it accepts. The first list is short and the second
// long, since players resent both being asked an obscure word and being refused a real one.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace hm::content {

// All in upper case.
struct Vocabulary {
    std::set<std::string> familiar;   // may be answers
    std::set<std::string> accepted;   // earn a bonus
    std::set<std::string> scripture;  // may make a wheel
};

// From the installed word lists and Bible text.
Vocabulary readVocabulary();

// Whether the wheel holds every letter of the word, as often as the word needs it.
bool canSpell(std::string_view wheel, std::string_view word);

}  // namespace hm::content
