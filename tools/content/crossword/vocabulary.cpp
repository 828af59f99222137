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
        std::ranges::replace_if(
            text, [](char c) { return c < 'A' || c > 'Z'; }, ' ');
        for (std::string& word : split(text, ' ')) words.insert(std::move(word));
    }
    return words;
}

}  // namespace

Vocabulary readVocabulary(const std::filesystem::path& withheldFile) {
    Vocabulary vocabulary{.familiar = readWordList(kFamiliarSize),
                          .accepted = readWordList(kAcceptedSize, Spelling::Any),
                          .scripture = scriptureWords()};
    for (const ContentLine& line : readContentLines(withheldFile)) {
        for (const std::string& word : split(line.text, ' '))
            if (!word.empty()) vocabulary.withheld.insert(toUpper(word));
    }
    return vocabulary;
}

bool Vocabulary::refuses(const std::string& word) const {
    if (isBlockedWord(word) || withheld.contains(word)) return true;
    return word.ends_with('S') && withheld.contains(word.substr(0, word.size() - 1));
}

bool canSpell(std::string_view wheel, std::string_view word) {
    return word.size() <= wheel.size() && std::ranges::all_of(word, [&](char letter) {
               return std::ranges::count(word, letter) <= std::ranges::count(wheel, letter);
           });
}

}  // namespace hm::content
