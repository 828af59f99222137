/*
 * Converts references between text and numbers. parse splits the text at its last blank into a
 * book and its chapter and verses, checks their ranges, and accepts the result only if toString
 * gives back the very same text, which is what keeps one spelling for each place. A book is held
 * as its index in the table, so the table's order is also the sort order of references, and moving
 * an entry changes what an index means.
 */
#include "tools/content/scripture/reference.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace hm::content {
namespace {

// clang-format off
constexpr Book kBooks[] = {
    {"Genesis", "Gen"},               {"Exodus", "Exod"},               {"Leviticus", "Lev"},
    {"Numbers", "Num"},               {"Deuteronomy", "Deut"},          {"Joshua", "Josh"},
    {"Judges", "Judg"},               {"Ruth", "Ruth"},                 {"1 Samuel", "1Sam"},
    {"2 Samuel", "2Sam"},             {"1 Kings", "1Kgs"},              {"2 Kings", "2Kgs"},
    {"1 Chronicles", "1Chr"},         {"2 Chronicles", "2Chr"},         {"Ezra", "Ezra"},
    {"Nehemiah", "Neh"},              {"Esther", "Esth"},               {"Job", "Job"},
    {"Psalm", "Ps"},                  {"Proverbs", "Prov"},             {"Ecclesiastes", "Eccl"},
    {"Song of Solomon", "Song"},      {"Isaiah", "Isa"},                {"Jeremiah", "Jer"},
    {"Lamentations", "Lam"},          {"Ezekiel", "Ezek"},              {"Daniel", "Dan"},
    {"Hosea", "Hos"},                 {"Joel", "Joel"},                 {"Amos", "Amos"},
    {"Obadiah", "Obad"},              {"Jonah", "Jonah"},               {"Micah", "Mic"},
    {"Nahum", "Nah"},                 {"Habakkuk", "Hab"},              {"Zephaniah", "Zeph"},
    {"Haggai", "Hag"},                {"Zechariah", "Zech"},            {"Malachi", "Mal"},
    {"Matthew", "Matt"},              {"Mark", "Mark"},                 {"Luke", "Luke"},
    {"John", "John"},                 {"Acts", "Acts"},                 {"Romans", "Rom"},
    {"1 Corinthians", "1Cor"},        {"2 Corinthians", "2Cor"},        {"Galatians", "Gal"},
    {"Ephesians", "Eph"},             {"Philippians", "Phil"},          {"Colossians", "Col"},
    {"1 Thessalonians", "1Thess"},    {"2 Thessalonians", "2Thess"},    {"1 Timothy", "1Tim"},
    {"2 Timothy", "2Tim"},            {"Titus", "Titus"},               {"Philemon", "Phlm"},
    {"Hebrews", "Heb"},               {"James", "Jas"},                 {"1 Peter", "1Pet"},
    {"2 Peter", "2Pet"},              {"1 John", "1John"},              {"2 John", "2John"},
    {"3 John", "3John"},              {"Jude", "Jude"},                 {"Revelation", "Rev"},
};
// clang-format on

constexpr int kLongestChapter = 176;

}  // namespace

std::span<const Book> books() {
    return kBooks;
}

std::optional<Reference> Reference::parse(std::string_view text) {
    // The last blank, because a name may hold blanks itself: "1 John 4:7-8" splits into "1 John"
    // and "4:7-8".
    const size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const Book* book = std::ranges::find(kBooks, text.substr(0, blank), &Book::name);
    const auto numbers = split(text.substr(blank + 1), ':');
    if (book == std::end(kBooks) || numbers.size() != 2) return std::nullopt;

    // Without a hyphen there is one part, which is then both front and back, so "119:105" gives
    // 105 as first and last verse.
    const auto run = split(numbers[1], '-');
    // A part that is not a number becomes 0 and fails the range check.
    const int chapter = parseInt(numbers[0]).value_or(0);
    const int first = parseInt(run.front()).value_or(0);
    const int last = parseInt(run.back()).value_or(0);
    // The upper limit is a rough one shared by all books; whether the verse exists is found out
    // when Scripture looks it up.
    if (chapter < 1 || first < 1 || last < first || last > kLongestChapter) return std::nullopt;

    const Reference reference{static_cast<int>(book - kBooks), chapter, first, last};
    // Turns away other spellings of a valid place, such as "Psalm 23:5-5", which toString writes
    // as "Psalm 23:5".
    if (reference.toString() != text) return std::nullopt;
    return reference;
}

std::string Reference::toString() const {
    const auto start = fmt::format("{} {}:{}", kBooks[book].name, chapter, firstVerse);
    return lastVerse == firstVerse ? start : fmt::format("{}-{}", start, lastVerse);
}

std::vector<Reference> Reference::verses() const {
    std::vector<Reference> each;
    // Both ends are included, so 5-6 gives two references and a single verse gives itself.
    for (int verse = firstVerse; verse <= lastVerse; ++verse) each.push_back({book, chapter, verse, verse});
    return each;
}

}  // namespace hm::content
