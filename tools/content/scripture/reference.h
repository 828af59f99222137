// A place in the Bible as players see it written: "Psalm 119:105", or a run of verses in one chapter,
// "Proverbs 3:5-6". Each place has exactly one spelling, so references can be compared as text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm::content {

struct Book {
    std::string_view name;
    std::string_view osisId;  // What the text's source calls it.
};

// The 66 books, Genesis to Revelation.
std::span<const Book> books();

struct Reference {
    int book = 0;  // Index into books().
    int chapter = 1;
    int firstVerse = 1;
    int lastVerse = 1;

    static std::optional<Reference> parse(std::string_view text);
    std::string toString() const;

    // One reference for each verse of the run.
    std::vector<Reference> verses() const;

    auto operator<=>(const Reference&) const = default;
};

}  // namespace hm::content
