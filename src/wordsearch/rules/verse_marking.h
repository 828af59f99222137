// Marks hidden words in the verse with rich-text tags. Only whole words outside tags are ever matched, so
// "one" leaves "stone" alone and a hidden "blue" or "color" cannot damage the markup.
#pragma once

#include <string>
#include <string_view>

namespace hm::wordsearch {

// Case is ignored.
bool containsWholeWord(std::string_view verse, std::string_view word);

// The verse with `word` in `textColor`, wherever it is written as it is at its first occurrence.
//
// With `underLine` the word is also underlined, as a hidden word is at the start. Without it, the new colour
// takes the place of that "<u>", as when the word is found; the "</u>" stays behind and closes nothing.
std::string changeWordColor(std::string_view verse, std::string_view word, std::string_view textColor,
                            bool underLine);

}  // namespace hm::wordsearch
