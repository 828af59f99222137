/*
 * Joins a verse's fixed pieces with what stands in the gaps between them, and picks a font size
 * from a text's length. fillGaps does the joining for both verseWithBlanks and MakefullQuote,
 * which differ in the function they pass for writing a gap. Nothing is kept between calls.
 */
#include "verse/rules/verse_text.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace hm::verse {
namespace {

std::string withCapitalIfName(const std::string& word) {
    // The list is in lower case and the match is exact, so the word has to be lowered first, as
    // blankFor and MakefullQuote do.
    return std::ranges::find(CapitalWord, word) != std::end(CapitalWord) ? ToUpperFirstLetter(word) : word;
}

template <class Write>
std::string fillGaps(std::span<const std::string> pieces, std::span<const std::string> gaps, Write write) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        text += pieces[i];
        // Gap i follows piece i, and none follows the last piece. Surplus gaps are dropped; where
        // gaps run short, the pieces meet directly.
        if (i + 1 < pieces.size() && i < gaps.size()) text += write(gaps[i]);
    }
    return text;
}

int sizeSteps(std::string_view text) {
    const int length = characterCount(text);
    // Counts the limits that the length exceeds: 130 characters pass 80 and 120, which gives 2, so
    // 18 on the board and 14 on the card. Exactly 80 still gives 0.
    return static_cast<int>(
        std::ranges::count_if(std::array{80, 120, 150, 180}, [=](int most) { return length > most; }));
}

}  // namespace

std::vector<std::string> lettersOf(std::string_view word) {
    std::vector<std::string> letters;
    for (char32_t character : decodeUtf8(word)) letters.push_back(encodeUtf8({&character, 1}));
    return letters;
}

std::string blankFor(std::string_view word, std::string_view strung) {
    return toLower(strung) + std::string(std::max(characterCount(word) - characterCount(strung), 0), '_');
}

std::string verseWithBlanks(std::span<const std::string> pieces, std::span<const std::string> blanks) {
    return fillGaps(pieces, blanks, [](const std::string& blank) {
        return contains(blank, "___") ? blank : "<u>" + withCapitalIfName(blank) + "</u>";
    });
}

std::string MakefullQuote(std::span<const std::string> pieces, std::span<const std::string> words) {
    return ToUpperFirstLetter(fillGaps(pieces, words, [](const std::string& word) {
        log::info("{}", toLower(word));
        return withCapitalIfName(toLower(word));
    }));
}

std::string ToUpperFirstLetter(std::string text) {
    // A verse that is all speech opens on its marks, and its first word is capitalised after them.
    constexpr std::string_view kOpeningMarks[] = {"“", "‘", "\"", "'"};
    size_t first = 0;
    for (;;) {
        const std::string_view rest = std::string_view(text).substr(first);
        const auto mark = std::ranges::find_if(kOpeningMarks, [&](auto m) { return rest.starts_with(m); });
        if (mark == std::end(kOpeningMarks)) break;
        // A mark's size is in bytes, three for a curly one. The search then starts again, so a
        // quotation opening inside another is passed too.
        first += mark->size();
    }
    if (std::string_view(text).substr(first).starts_with("<u>")) first += 3;
    if (first < text.size()) text[first] = toUpper(text.substr(first, 1))[0];
    return text;
}

int boardFontSize(std::string_view text) {
    return 20 - sizeSteps(text);
}

int cardFontSize(std::string_view text) {
    return 16 - sizeSteps(text);
}

}  // namespace hm::verse
