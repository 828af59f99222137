// Slurs and obscenities: words that a game must never ask for, reward, or spell by chance.
#pragma once

#include <string_view>

namespace hm {

// The whole word, or its plural, in either case.
bool isBlockedWord(std::string_view word);

// Whether some blocked word begins with these letters, so that a search can give up early.
bool beginsBlockedWord(std::string_view letters);

}  // namespace hm
