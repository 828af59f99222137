/*
 * Gathers the word sets that decide what a crossword may ask for and reward, and answers questions
 * about single words. The sets come from word lists of two sizes, the Bible text and a file of
 * withheld words. Comparisons are exact, so words must be in upper case before they are looked up.
 */
#include "tools/content/crossword/vocabulary.h"

#include <algorithm>

#include "platform/core/blocked_words.h"
#include "platform/core/strings.h"
#include "tools/content/scripture/content_file.h"
#include "tools/content/scripture/scripture.h"
#include "tools/content/scripture/word_list.h"

namespace hm::content {
namespace {

constexpr int kFamiliarSize = 35;
constexpr int kAcceptedSize = 60;

std::set<std::string> scriptureWords() {
    std::set<std::string> words;
    for (const Verse& verse : Scripture().allVerses()) {
        std::string text = toUpper(verse.text);
        // Anything but a letter separates words, so "LORD'S" gives "LORD" and "S".
        std::ranges::replace_if(
            text, [](char c) { return c < 'A' || c > 'Z'; }, ' ');
        for (std::string& word : split(text, ' ')) words.insert(std::move(word));
    }
    return words;
}

}  // namespace

Vocabulary readVocabulary(const std::filesystem::path& withheldFile) {
    return {.familiar = readWordList(kFamiliarSize),
            .accepted = readWordList(kAcceptedSize, Spelling::Any),
            .scripture = scriptureWords(),
            .withheld = readWithheldWords(readContentLines(withheldFile))};
}

std::set<std::string> readWithheldWords(std::span<const ContentLine> lines) {
    std::set<std::string> withheld;
    for (const ContentLine& line : lines) {
        for (const std::string& word : split(line.text, ' ')) {
            if (word.empty()) continue;
            const std::string upper = toUpper(word);
            if (!std::ranges::all_of(upper, [](char c) { return c >= 'A' && c <= 'Z'; }))
                line.fail(fmt::format("\"{}\" is not a word", word));
            withheld.insert(upper);
        }
    }
    return withheld;
}

// Only a final S is taken off: withholding "CAT" also refuses "CATS", but withholding "CATS"
// leaves "CAT" alone.
bool Vocabulary::refuses(const std::string& word) const {
    if (isBlockedWord(word) || withheld.contains(word)) return true;
    return word.ends_with('S') && withheld.contains(word.substr(0, word.size() - 1));
}

// Compares how often each letter occurs: "STONE" can spell "NOTES" but not "TOT", which needs a
// second T. An empty word always passes.
bool canSpell(std::string_view wheel, std::string_view word) {
    return word.size() <= wheel.size() && std::ranges::all_of(word, [&](char letter) {
               return std::ranges::count(word, letter) <= std::ranges::count(wheel, letter);
           });
}

}  // namespace hm::content
