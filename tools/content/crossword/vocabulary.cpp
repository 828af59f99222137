#include "tools/content/crossword/vocabulary.h"

#include <algorithm>

#include "platform/core/strings.h"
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

Vocabulary readVocabulary() {
    return {.familiar = readWordList(kFamiliarSize),
            .accepted = readWordList(kAcceptedSize, Spelling::Any),
            .scripture = scriptureWords()};
}

bool canSpell(std::string_view wheel, std::string_view word) {
    return word.size() <= wheel.size() && std::ranges::all_of(word, [&](char letter) {
               return std::ranges::count(word, letter) <= std::ranges::count(wheel, letter);
           });
}

}  // namespace hm::content
