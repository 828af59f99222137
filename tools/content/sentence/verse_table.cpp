#include "tools/content/sentence/verse_table.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "sentence/rules/verse_table.h"
#include "tools/content/scripture/verse_text.h"

namespace hm::content {
namespace {

constexpr int kShortestVerse = 37;  // UTF-16 units, which the layout counts in
constexpr int kLongestVerse = 161;
constexpr int kFewestWords = 7;
constexpr int kMostWords = 33;

struct LevelName {
    std::string_view category;
    int level;
    bool operator==(const LevelName&) const = default;
};

// The levels of a category grow longer, but for these, whose chosen verse reads shorter in this edition
// than the one before it. Progress is stored by level number, so they keep their places; each must stay
// shorter, or come off the list, so that the list says exactly where the order breaks.
constexpr LevelName kShorterThanTheLevelBefore[] = {
    {"Strength", 17},  // by 1 unit
    {"Life", 9},       // by 1
    {"Helping", 13},   // by 1
    {"Love", 6},       // by 1
    {"Love", 13},      // by 1
    {"Love", 16},      // by 4
    {"Love", 19},      // by 85, a short verse between two long ones
};

void checkVerse(const std::string& verse, const ContentLine& line) {
    const int length = utf16Length(verse);
    if (length < kShortestVerse || length > kLongestVerse)
        line.fail(fmt::format("the verse is {} long, not {} to {}", length, kShortestVerse, kLongestVerse));

    const auto words = split(verse, ' ');
    if (std::ssize(words) < kFewestWords || std::ssize(words) > kMostWords)
        line.fail(
            fmt::format("the verse has {} words, not {} to {}", words.size(), kFewestWords, kMostWords));
    if (std::ranges::count(words, "") > 0) line.fail("a stray blank in the verse would make an empty tab");

    // "_" parts the verse from its reference; the others have no place in typeset text or a C++ literal.
    const size_t unfit = verse.find_first_of("_'\"\\\n");
    if (unfit != verse.npos) line.fail(fmt::format("the verse may not contain {}", verse[unfit]));
}

struct Entry {
    std::string verse;
    std::string_view reference;
};

Entry entryOf(const ContentLine& line, const Scripture& scripture) {
    std::string_view reference = line.text;
    if (reference.size() > 1 && reference.starts_with('"') && reference.ends_with('"'))
        reference = reference.substr(1, reference.size() - 2);
    Entry entry{asSentence(scripture.text(trim(reference), line)), reference};
    checkVerse(entry.verse, line);
    return entry;
}

void checkGrowth(LevelName name, int length, int lengthBefore, const ContentLine& line) {
    const bool shorter = length < lengthBefore;
    const bool excepted =
        std::ranges::find(kShorterThanTheLevelBefore, name) != std::end(kShorterThanTheLevelBefore);
    if (shorter == excepted) return;
    if (shorter)
        line.fail(fmt::format("the verse is {} long, shorter than level {}'s {}; levels grow longer", length,
                              name.level - 1, lengthBefore));
    line.fail(fmt::format("the verse is no longer shorter than level {}'s; take it off the builder's list",
                          name.level - 1));
}

}  // namespace

std::string buildSentenceTable(const std::filesystem::path& choices, const Scripture& scripture) {
    const auto lines = readContentLines(choices);
    auto next = lines.begin();
    const auto take = [&](const std::string& wanted, bool isHeading) -> const ContentLine& {
        if (next == lines.end())
            throw ContentError(fmt::format("{}: ends before {}", choices.string(), wanted));
        if (isHeading ? next->text != wanted : next->text.starts_with('[')) next->fail("expected " + wanted);
        return *next++;
    };

    std::string table = "// Built from content/sentence/verses.txt; edit that instead.\n";
    for (std::string_view category : sentence::kCategories) {
        take(fmt::format("[{}]", category), true);
        int lengthBefore = 0;
        for (int level = 1; level <= sentence::kLevelsInCategory; ++level) {
            const auto& line = take(fmt::format("level {} of {}", level, category), false);
            const Entry entry = entryOf(line, scripture);
            const int length = utf16Length(entry.verse);
            checkGrowth({category, level}, length, lengthBefore, line);
            lengthBefore = length;
            table += fmt::format("{{\"{}_Level{}\", \"{}_{}\"}},\n", category, level, entry.verse,
                                 entry.reference);
        }
    }
    if (next != lines.end()) next->fail("every category is full already");
    return table;
}

}  // namespace hm::content
