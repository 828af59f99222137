/*
 * Turns lines of chosen references and words into word search levels, stopping at the first line
 * that breaks a rule. Each line is parsed and joined with its verse, checked by itself for sizes
 * and words, and then held against the levels before it. That last step needs the lines in playing
 * order, since the used verses and the word counts build up as lines pass. The checks rely on
 * line.fail not returning.
 */
#include "tools/content/wordsearch/level_list.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "platform/core/strings.h"
#include "tools/content/scripture/verse_text.h"
#include "tools/content/scripture/word_list.h"

namespace hm::content {
namespace {

constexpr int kSmallestGrid = 5;
constexpr int kLargestGrid = 10;
constexpr int kFewestWords = 3;
constexpr int kMostWords = 8;
constexpr int kShortestWord = 3;
constexpr int kShortestVerse = 30;
constexpr int kLongestVerse = 170;  // what fits above the grid
constexpr int kMostLevelsForAWord = 40;
constexpr int kFamiliarListSize = 50;

// The word lists hold no names.
const std::set<std::string> kFamiliarNames = {"CHRIST", "JESUS"};
const std::set<std::string> kEmptyWords = {"ALSO", "AND",  "ARE",   "BUT",  "FOR",   "FROM", "HAS",  "HAVE",
                                           "HER",  "HIM",  "HIS",   "INTO", "ITS",   "NOT",  "OUR",  "SHALL",
                                           "THAT", "THE",  "THEIR", "THEM", "THERE", "THEY", "THIS", "THOSE",
                                           "WAS",  "WERE", "WHICH", "WHO",  "WILL",  "WITH", "YOU",  "YOUR"};

// "God’s" and "self-control" are each one word, so neither offers a part of itself.
std::set<std::string> wordsOf(std::string_view verse) {
    // The curly apostrophe takes several bytes in UTF-8, so it stands in an alternation; a
    // character class would match its bytes one by one.
    static const std::regex word("[A-Z]+((’|-)[A-Z]+)*");
    // The token iterators point into this string, so it needs a name and must outlive them; the
    // set then holds copies.
    const std::string upper = toUpper(verse);
    return {std::sregex_token_iterator(upper.begin(), upper.end(), word), std::sregex_token_iterator()};
}

WordSearchLevel parse(const ContentLine& line, const Scripture& scripture) {
    const auto fields = split(line.text, '|');
    if (fields.size() != 3) line.fail("expected \"grid size | reference | words\"");
    // A grid size that is not a number becomes 0, which checkSizes refuses as out of range.
    WordSearchLevel level{.gridSize = parseInt(trim(fields[0])).value_or(0),
                          .reference = std::string(trim(fields[1])),
                          .words = split(toUpper(fields[2]), ' ')};
    // Blanks beside the bar or doubled between words would otherwise count as empty words.
    std::erase(level.words, "");
    level.verse = asSentence(scripture.text(level.reference, line));
    return level;
}

void checkSizes(const WordSearchLevel& level, const ContentLine& line) {
    if (level.gridSize < kSmallestGrid || level.gridSize > kLargestGrid)
        line.fail(fmt::format("the grid size must be {} to {}", kSmallestGrid, kLargestGrid));

    // With a row to spare, the generator's last resort, rows only, always fits.
    const int mostWords = std::min(kMostWords, level.gridSize - 1);
    // A grid of 5 thus takes 3 or 4 words, and from a grid of 9 upwards the limit stays at 8.
    if (std::ssize(level.words) < kFewestWords || std::ssize(level.words) > mostWords)
        line.fail(fmt::format("this grid takes {} to {} words", kFewestWords, mostWords));

    const int length = characterCount(level.verse);
    if (length < kShortestVerse || length > kLongestVerse)
        line.fail(
            fmt::format("the verse has {} characters, not {} to {}", length, kShortestVerse, kLongestVerse));
}

void checkWords(const WordSearchLevel& level, const std::set<std::string>& familiar,
                const ContentLine& line) {
    const auto inVerse = wordsOf(level.verse);
    for (const auto& word : level.words) {
        if (!inVerse.contains(word))
            line.fail(fmt::format("{} is not a whole word of: {}", word, level.verse));
        if (!familiar.contains(word) && !kFamiliarNames.contains(word))
            line.fail(fmt::format("{} is not a familiar word of the letters A to Z", word));
        if (kEmptyWords.contains(word)) line.fail(fmt::format("{} carries no meaning", word));
        if (std::ssize(word) < kShortestWord || std::ssize(word) > level.gridSize)
            line.fail(fmt::format("{} must have {} to {} letters", word, kShortestWord, level.gridSize));

        // A word inside another could be found in two places, and reading backwards counts too:
        // EAR is refused beside HEART, and NET beside TEN.
        const std::string backwards(word.rbegin(), word.rend());
        for (const auto& other : level.words) {
            // Compares addresses instead of text, so that a word listed twice is refused as well.
            if (&other != &word && (contains(other, word) || contains(other, backwards)))
                line.fail(fmt::format("{} can be found inside {}", word, other));
        }
    }
}

}  // namespace

std::vector<WordSearchLevel> readWordSearchLevels(std::span<const ContentLine> lines,
                                                  const Scripture& scripture) {
    static const auto familiar = readWordList(kFamiliarListSize);
    std::vector<WordSearchLevel> levels;
    std::set<Reference> usedVerses;
    std::map<std::string, int> levelsWithWord;
    for (const auto& line : lines) {
        const WordSearchLevel level = parse(line, scripture);
        checkSizes(level, line);
        checkWords(level, familiar, line);

        // Either value may stay the same but neither may shrink: after a grid of 7 with 5 words, a
        // grid of 8 with 4 words fails although the grid grew.
        if (!levels.empty() &&
            (level.gridSize < levels.back().gridSize || level.words.size() < levels.back().words.size()))
            line.fail("this level is easier than the one before it");
        // Each verse of a reference is recorded by itself, so a level with verses 1 and 2 also
        // bars a later one with verse 2 alone.
        for (const auto& verse : Reference::parse(level.reference).value().verses()) {
            if (!usedVerses.insert(verse).second) line.fail(verse.toString() + " is in an earlier level");
        }
        // The count goes up before the comparison, so the fortieth level with a word passes and
        // the next fails. checkWords has refused doubles, so a level adds one at most.
        for (const auto& word : level.words) {
            if (++levelsWithWord[word] > kMostLevelsForAWord)
                line.fail(fmt::format("{} is hidden in more than {} levels", word, kMostLevelsForAWord));
        }
        levels.push_back(level);
    }
    return levels;
}

}  // namespace hm::content
