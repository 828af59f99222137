/*
 * Finds whole words in a verse and wraps them in colour tags. The search runs on a lower-case
 * copy, but its positions are used to cut the original, so lowering must keep every byte in place.
 * Tags are stepped over, which lets a verse already marked for one word be marked again for
 * another.
 */
#include "wordsearch/rules/verse_marking.h"

#include <vector>

#include "platform/core/strings.h"

namespace hm::wordsearch {
namespace {

constexpr std::string_view kUnderline = "<u>";

// Only lower case counts, as the callers pass text already lowered.
bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// "God" is a word of "God's", but "won" is no word of "won't".
bool continuesWord(std::string_view rest) {
    return (!rest.empty() && isLetter(rest.front())) || rest.starts_with("'t") || rest.starts_with("’t");
}

std::vector<size_t> wholeWordPositions(std::string_view verse, std::string_view word) {
    std::vector<size_t> positions;
    if (word.empty()) return positions;
    const std::string lowerVerse = toLower(verse);
    const std::string wanted = toLower(word);
    const std::string_view text = lowerVerse;

    for (size_t at = 0; at < text.size();) {
        const bool startsWord = at == 0 || !isLetter(text[at - 1]);
        // Jumps past the tag, so the next character can start a word; a "<" that nothing closes is
        // read as plain text.
        if (text[at] == '<' && text.find('>', at) != text.npos) {
            at = text.find('>', at) + 1;
        } else if (startsWord && text.substr(at).starts_with(wanted) &&
                   !continuesWord(text.substr(at + wanted.size()))) {
            positions.push_back(at);
            at += wanted.size();
        } else {
            ++at;
        }
    }
    return positions;
}

}  // namespace

bool containsWholeWord(std::string_view verse, std::string_view word) {
    return !wholeWordPositions(verse, word).empty();
}

std::string changeWordColor(std::string_view verse, std::string_view word, std::string_view textColor,
                            bool underLine) {
    const auto positions = wholeWordPositions(verse, word);
    std::string marked;
    size_t copied = 0;
    for (size_t at : positions) {
        const std::string_view written = verse.substr(at, word.size());
        // If the verse has "Light" first and "light" later, LIGHT marks only "Light"; the other is
        // copied along unmarked.
        if (written != verse.substr(positions.front(), word.size())) continue;

        std::string_view before = verse.substr(copied, at - copied);
        if (!underLine && before.ends_with(kUnderline)) before.remove_suffix(kUnderline.size());
        marked += before;
        marked += underLine ? fmt::format("<color={}><u>{}</u></color>", textColor, written)
                            : fmt::format("<color={}>{}</color>", textColor, written);
        copied = at + word.size();
    }
    // Copies what follows the last match, or the whole verse when there was none.
    return marked.append(verse.substr(copied));
}

}  // namespace hm::wordsearch
