/*
 * Gathers the SCOWL lists up to a chosen size into one sorted set, filtering before upper-casing.
 */
#include "tools/content/scripture/word_list.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "tools/content/scripture/content_file.h"

namespace hm::content {

std::set<std::string> readWordList(int size, Spelling spellings) {
    std::vector<std::string_view> families = {"english", "american"};
    if (spellings == Spelling::Any) families.insert(families.end(), {"british", "british_z", "variant_1"});

    const auto isPlainLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    std::set<std::string> words;
    for (int listSize : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
        // Sizes must ascend for this break; 45 reads 10 to 40, and below 10 nothing.
        if (listSize > size) break;
        for (std::string_view spelling : families) {
            const auto list = readTextFile(fmt::format("{}/{}-words.{}", SCOWL_DIR, spelling, listSize));
            for (const std::string& word : split(list, '\n')) {
                // The test precedes toUpper, so a capital, apostrophe or accent still rules a word
                // out. The set absorbs repeats between families.
                if (!word.empty() && std::ranges::all_of(word, isPlainLetter)) words.insert(toUpper(word));
            }
        }
    }
    return words;
}

}  // namespace hm::content
