// The sentence builder's content: six categories of twenty verses, compiled into the program.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace hm::sentence {

constexpr std::array<std::string_view, 6> kCategories{"Hope",    "Strength",    "Life",
                                                      "Helping", "Forgiveness", "Love"};
constexpr int kCategoryCount = kCategories.size();
constexpr int kLevelsInCategory = 20;

struct VerseEntry {
    std::string_view key;    // "Hope_Level1"
    std::string_view value;  // the verse, "_", and its reference
};

// Category by category, each from its first level to its last.
std::span<const VerseEntry> verseTable();

std::string levelKey(std::string_view category, int level);

struct Quote {
    std::string verse, reference;
};

Quote splitQuote(std::string_view value);

}  // namespace hm::sentence
