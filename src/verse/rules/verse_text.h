// How a verse is written out: on the board with its blanks, and whole on the card.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace hm::verse {

// The found words that keep a capital wherever they stand.
constexpr std::string_view CapitalWord[] = {"lord", "god", "jesus", "christ", "yahweh"};

// One string for each character.
std::vector<std::string> lettersOf(std::string_view word);

// What a word's blank shows: the letters strung so far in lower case, then "_" for each one missing.
std::string blankFor(std::string_view word, std::string_view strung = "");

// A blank that is no longer open is underlined.
std::string verseWithBlanks(std::span<const std::string> pieces, std::span<const std::string> blanks);

std::string MakefullQuote(std::span<const std::string> pieces, std::span<const std::string> words);

// Capitalises the first letter, looking past leading quotation marks and then a "<u>".
std::string ToUpperFirstLetter(std::string text);

// Longer verses are set smaller. Tags count toward the length.
int boardFontSize(std::string_view text);
int cardFontSize(std::string_view text);

}  // namespace hm::verse
