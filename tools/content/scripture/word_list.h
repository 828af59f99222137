// English words by familiarity, from the installed SCOWL lists. A list's "size" says how rare its words
// are: 10 and 20 are everyday words, 35 a small dictionary, 50 a medium one, 70 a large one.
#pragma once

#include <set>
#include <string>

namespace hm::content {

// `Any` adds British spellings and common variants.
enum class Spelling { American, Any };

// Every word of the lists up to `size`, in upper case. Only words of the letters A to Z: no names,
// abbreviations or possessives. Throws ContentError when the lists are not installed.
std::set<std::string> readWordList(int size, Spelling spellings = Spelling::American);

}  // namespace hm::content
