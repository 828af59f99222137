/*
 * Loads every category and the path as lists of levels, and stops at the first broken rule. Each
 * list is first checked alone for length, repeats, variety and rising difficulty. The categories
 * are then checked against each other for verses used too often, and finally all the lists
 * together for copies and giveaways. The shared-verse check counts on the earlier one having ruled
 * out repeats within a category.
 */
#include "tools/content/verse/level_list.h"

#include <map>
#include <tuple>

#include "platform/core/strings.h"
#include "verse/handoff.h"
#include "verse/rules/progress.h"

namespace hm::content {
namespace {

namespace fs = std::filesystem;

constexpr size_t kFifths = 5;
constexpr size_t kOpeningLevels = 5;
constexpr size_t kMostOpeningLetters = 5;
constexpr size_t kMostCategoriesOfAVerse = 2;

// Counts the letters of all the level's words together: LEADS and WATERS make 11.
size_t hiddenLetters(const Level& level) {
    return join(level.words, "").size();
}

// Everything by which a player would know the level's verse again.
std::vector<std::string> identities(const Level& level) {
    // A passage is split into single verses, so overlapping ranges clash on the verse they share.
    // The text is added to catch the same wording under another reference.
    std::vector<std::string> all;
    for (const Reference& verse : level.reference.verses()) all.push_back(verse.toString());
    all.push_back(fmt::format("\"{}\"", level.verse));
    return all;
}

// A category's file is named by its number; the rest of the name is for people.
fs::path categoryFile(const fs::path& folder, int category) {
    // Category 3 looks for a file that starts with "03_".
    const auto prefix = fmt::format("{:02}_", category);
    std::vector<fs::path> found;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.filename().string().starts_with(prefix) && file.extension() == ".txt") found.push_back(file);
    }
    // Two matches are refused as well as none, since the order of a directory listing is not fixed
    // and either could come first.
    if (found.size() != 1) {
        throw ContentError(fmt::format("{}: needs exactly one file {}*.txt", folder.string(), prefix));
    }
    return found.front();
}

}  // namespace

VerseLevels readVerseLevels(const fs::path& folder, const Scripture& scripture) {
    const auto vocabulary = Vocabulary::read(folder / "filler_words.txt");
    const auto readList = [&](const fs::path& file, int count) {
        LevelList levels;
        for (const ContentLine& line : readContentLines(file)) {
            levels.push_back(makeLevel(line, scripture, vocabulary));
        }
        // The count must match exactly, so a list that is too long fails as well.
        if (std::ssize(levels) != count) {
            const ContentLine end = levels.empty() ? ContentLine{file, 1} : levels.back().line;
            end.fail(fmt::format("the list ends after {} levels; the game has {}", levels.size(), count));
        }
        checkNoRepeats(levels);
        checkWordVariety(levels);
        checkDifficultyRises(levels);
        return levels;
    };

    VerseLevels all;
    for (int category = 1; category <= verse::kCategoryCount; ++category) {
        all.categories.push_back(readList(categoryFile(folder / "categories", category),
                                          verse::progress::packagedLevels(category)));
    }
    // Runs on the categories alone: the path may use their verses again, as long as it hides other
    // words in them.
    checkSharedVerses(all.categories);
    all.path = readList(folder / "path.txt", verse::TotalPathLevels);

    // A copy, so that the path can be added for the last checks without changing the result.
    std::vector<LevelList> lists = all.categories;
    lists.push_back(all.path);
    checkNoCopies(lists);
    checkNoGiveaways(lists, vocabulary, folder / "known_giveaways.txt");
    return all;
}

void checkNoRepeats(const LevelList& levels) {
    std::map<std::string, int> firstLine;
    for (const Level& level : levels) {
        for (const std::string& verse : identities(level)) {
            // emplace keeps the first entry, so the message can name the line where the verse
            // first stood.
            const auto [first, isNew] = firstLine.emplace(verse, level.line.number);
            if (!isNew) level.line.fail(fmt::format("{} is already on line {}", verse, first->second));
        }
    }
}

void checkWordVariety(const LevelList& levels) {
    std::map<std::string, size_t> uses;
    for (const Level& level : levels) {
        for (const std::string& word : level.words) {
            // Multiplying avoids the rounding of a division: in 50 levels a word may hide 10
            // times, and the 11th gives 55 and fails.
            if (++uses[word] * kFifths > levels.size()) {
                level.line.fail(word + " hides in more than a fifth of the levels");
            }
        }
    }
}

void checkDifficultyRises(const LevelList& levels) {
    // The min lets a list of fewer than five levels through without reaching past its end.
    for (const Level& level : std::span(levels).first(std::min(kOpeningLevels, levels.size()))) {
        if (hiddenLetters(level) > kMostOpeningLetters) {
            level.line.fail(fmt::format("an opening level hides at most {} letters", kMostOpeningLetters));
        }
    }
    // Rounded down: 52 levels make fifths of 10, and the last two levels are not compared. Under
    // five levels it is 0 and the loop below does not run.
    const size_t fifth = levels.size() / kFifths;
    size_t lettersBefore = 0;
    for (size_t start = 0; start < fifth * kFifths; start += fifth) {
        size_t letters = 0;
        for (const Level& level : std::span(levels).subspan(start, fifth)) letters += hiddenLetters(level);
        // Equal is not enough: each fifth must hide more letters in total than the one before.
        if (letters <= lettersBefore) {
            levels[start].line.fail("the fifth of the levels from here on is no harder than the one before");
        }
        lettersBefore = letters;
    }
}

void checkSharedVerses(const std::vector<LevelList>& categories) {
    std::map<std::string, std::vector<std::string>> places;
    for (const LevelList& category : categories) {
        for (const Level& level : category) {
            for (const std::string& verse : identities(level)) {
                auto& others = places[verse];
                // A category holds a verse at most once, so two places mean two categories, and
                // the third one fails.
                if (others.size() == kMostCategoriesOfAVerse) {
                    level.line.fail(fmt::format("{} is already at {}", verse, join(others, " and ")));
                }
                others.push_back(level.line.place());
            }
        }
    }
}

void checkNoCopies(const std::vector<LevelList>& lists) {
    // Points into lists, which outlives the map. The key joins text and words, so the same verse
    // with another word hidden is allowed.
    std::map<std::pair<std::string, std::vector<std::string>>, const Level*> firstOf;
    for (const LevelList& levels : lists) {
        for (const Level& level : levels) {
            const auto [first, isNew] = firstOf.emplace(std::pair(level.verse, level.words), &level);
            if (isNew) continue;
            level.line.fail(
                fmt::format("{} hides {} as {} does already; hide another word or choose another verse",
                            level.reference.toString(), join(level.words, " "), first->second->line.place()));
        }
    }
}

void checkNoGiveaways(const std::vector<LevelList>& lists, const Vocabulary& vocabulary,
                      const fs::path& knownFile) {
    // Each known one is written "list file | reference | WORD".
    std::map<std::tuple<std::string, std::string, std::string>, const ContentLine*> known;
    // Must stay alive as long as known, which points to these lines.
    const auto lines = readContentLines(knownFile);
    for (const ContentLine& line : lines) {
        const auto fields = split(line.text, '|');
        const auto reference = fields.size() == 3 ? Reference::parse(trim(fields[1])) : std::nullopt;
        if (!reference) line.fail("a known giveaway is written \"path.txt | Psalm 146:2 | PRAISES\"");
        // The reference is written back by toString, so it has the same form as the key built from
        // a level below.
        known.emplace(
            std::tuple(std::string(trim(fields[0])), reference->toString(), std::string(trim(fields[2]))),
            &line);
    }
    for (const LevelList& levels : lists) {
        for (const Level& level : levels) {
            for (const auto& [word, shown] : otherFormsShown(level, vocabulary)) {
                // The key holds the hidden word, not the form shown, so one known line covers all
                // forms of that word in the verse.
                const auto key =
                    std::tuple(level.line.file.filename().string(), level.reference.toString(), word);
                if (const auto it = known.find(key); it != known.end()) {
                    // Marks the line as used but keeps the entry, because the same word may be
                    // given away by a second form.
                    it->second = nullptr;
                    continue;
                }
                level.line.fail(fmt::format("{} gives itself away: the verse shows \"{}\"; hide another word",
                                            word, shown));
            }
        }
    }
    for (const auto& [key, line] : known) {
        // A line still set here matched nothing, so an exception cannot outlast the level it was
        // written for.
        if (line) line->fail("no level gives this word away any more; remove the line");
    }
}

}  // namespace hm::content
