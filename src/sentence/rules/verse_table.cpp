/*
 * Serves the compiled verses, and makes and takes apart their texts: a level's key, and a value's
 * verse and reference.
 */
#include "sentence/rules/verse_table.h"

#include "platform/core/strings.h"

namespace hm::sentence {
namespace {

constexpr VerseEntry kEntries[] = {
#include "sentence/verse_table.inc"
};
static_assert(std::size(kEntries) == kCategoryCount * kLevelsInCategory);

}  // namespace

std::span<const VerseEntry> verseTable() {
    return kEntries;
}

std::string levelKey(std::string_view category, int level) {
    return fmt::format("{}_Level{}", category, level);
}

Quote splitQuote(std::string_view value) {
    // Only the first and last parts are kept, so text between two underscores would be lost.
    const auto parts = split(value, '_');
    return {parts.front(), parts.back()};
}

}  // namespace hm::sentence
