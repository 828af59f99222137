/*
 * Turns one line into a checked level: look up the verse, check it, check each hidden word, then
 * cut the verse at those words. The order matters, since the cutting relies on what the earlier
 * checks have ensured. A second part compares words by the stems they may share, to find visible
 * words that give a hidden one away. Words are compared in upper case throughout.
 */
#include "tools/content/verse/level.h"

#include <algorithm>
#include <sstream>

#include "platform/core/strings.h"
#include "tools/content/scripture/verse_text.h"
#include "tools/content/scripture/word_list.h"
#include "verse/rules/level.h"
#include "verse/rules/verse_text.h"

namespace hm::content {
namespace {

using verse::kLongestWord, verse::kMostWords, verse::kShortestWord;

constexpr int kShortestVerse = 30;
constexpr int kLongestVerse = 200;
constexpr int kFamiliarListSize = 35;

// The board writes a found word in lower case, but for these and the verse's first letter.
bool isCapitalWord(std::string_view word) {
    return std::ranges::count(verse::CapitalWord, toLower(word)) > 0;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Compares sorted letters, with repeats counted: NETS can spell TEN, but TEN cannot spell NETS.
// The arguments are copies because both are sorted in place.
bool canSpell(std::string word, std::string letters) {
    std::ranges::sort(word);
    std::ranges::sort(letters);
    return std::ranges::includes(letters, word);
}

void checkVerse(const Level& level) {
    const int length = characterCount(level.verse);
    if (length < kShortestVerse || length > kLongestVerse) {
        level.line.fail(fmt::format("the verse has {} characters; {} to {} fit the board", length,
                                    kShortestVerse, kLongestVerse));
    }
    if (contains(level.verse, "-")) level.line.fail("the verse has a hyphen, which a record reads as a gap");

    // Decoded so that each curly quote is one unit; in UTF-8 the search would match its bytes one
    // by one.
    const auto text = decodeUtf8(level.verse);
    // The last stop must be the last character, apart from closing quotes and brackets. "...for
    // ever.”" passes, as both searches land on the full stop; "...for ever," does not.
    if (text.find_last_of(U".!?") != text.find_last_not_of(U"”’)")) {
        level.line.fail("the verse stops in the middle of a clause");
    }
    if (!marksPair(level.verse)) level.line.fail("the verse's quotation marks do not pair");
}

void checkWord(const ContentLine& line, const std::string& word, const Vocabulary& vocabulary) {
    if (word.size() < kShortestWord || word.size() > kLongestWord ||
        !std::ranges::all_of(word, [](char c) { return isUpper(c); })) {
        line.fail(fmt::format("{} is not {} to {} capitals from A to Z", word, kShortestWord, kLongestWord));
    }
    if (vocabulary.filler.contains(word)) line.fail(word + " is a filler word");
    // Names and other capital words need not be on the familiar list, but they must still pass the
    // filler test above.
    if (!vocabulary.familiar.contains(word) && !isCapitalWord(word)) line.fail(word + " is not familiar");
}

// Where the word stands in the verse. Inside a longer word counts as visible: "beloved" gives LOVE away.
size_t findGap(const Level& level, const std::string& word) {
    // Positions found in upper are used on level.verse as well, so both must have the same length
    // in bytes.
    const std::string upper = toUpper(level.verse);
    const size_t at = upper.find(word);
    if (at == std::string::npos) level.line.fail(fmt::format("{} is not in \"{}\"", word, level.verse));
    if (at != upper.rfind(word)) level.line.fail(word + " stays visible elsewhere in the verse");

    // Never empty: checkVerse has made sure that a stop follows the last word, so front() has a
    // character to read.
    const std::string_view after = std::string_view(upper).substr(at + word.size());
    // A curly apostrophe counts as part of the word, so LORD cannot be hidden in "LORD’S".
    if ((at > 0 && isUpper(upper[at - 1])) || isUpper(after.front()) || after.starts_with("’")) {
        level.line.fail(word + " is only part of a word of the verse");
    }

    // What the board writes once the word is found: lower case, but for a name, or where it capitalises
    // the verse's first letter.
    std::string shown = toLower(word);
    if (isCapitalWord(word)) shown.front() = word.front();
    constexpr std::string_view kUnderline = "<u>";
    // The whole beginning is passed in because only it shows whether the word holds the verse's
    // first letter: WAIT at position 0 becomes "Wait", later on it stays "wait". The cut after the
    // tag relies on the length staying the same.
    shown = verse::ToUpperFirstLetter(level.verse.substr(0, at) + std::string(kUnderline) + shown)
                .substr(at + kUnderline.size());
    // A word the verse prints all in capitals fails here, since shown has at most its first letter
    // capitalised.
    if (level.verse.compare(at, word.size(), shown) != 0) {
        level.line.fail(fmt::format("the board would write \"{}\" where the verse has \"{}\"", shown,
                                    level.verse.substr(at, word.size())));
    }
    return at;
}

// For LEADS and WATERS, "He leads me beside still waters." becomes "He ", " me beside still " and
// ".". A word at the very start leaves an empty first piece, so there is still one piece more than
// there are words.
void cutAtWords(Level& level) {
    size_t from = 0;
    for (const std::string& word : level.words) {
        const size_t gap = findGap(level, word);
        // Also catches words that overlap, as from already stands after the previous word.
        if (gap < from) level.line.fail("the words are not in the order of the verse");
        level.pieces.push_back(level.verse.substr(from, gap - from));
        from = gap + word.size();
    }
    level.pieces.push_back(level.verse.substr(from));
}

// The endings that make one word another form of itself. Each leaves a stem of three letters or more.
constexpr std::string_view kEndings[] = {
    "S",    "ES",  "ED",    "D",    "ING", "INGS", "ER",  "ERS", "EST", "ETH",  "EDST", "LY",
    "EDLY", "FUL", "FULLY", "NESS", "Y",   "E",    "IES", "IED", "IER", "IEST", "ILY",  "INESS",
};

// What a word may be a form of: itself, and itself without an ending, with a silent "e" or a "y" that the
// ending took, or with one consonant of a doubled pair ("sitting").
std::set<std::string> stemsOf(const std::string& word) {
    constexpr size_t kShortestStem = 3;
    std::set<std::string> stems{word};
    for (std::string_view ending : kEndings) {
        if (!word.ends_with(ending) || word.size() < ending.size() + kShortestStem) continue;
        const std::string stem = word.substr(0, word.size() - ending.size());
        // LOVING leaves LOV, which meets LOVE only through the added E.
        stems.insert({stem, stem + "E"});
        // CITIES without IES gives CIT, and the Y makes it CITY.
        if (ending.starts_with('I')) stems.insert(stem + "Y");
        if (stem[stem.size() - 1] == stem[stem.size() - 2]) stems.insert(stem.substr(0, stem.size() - 1));
    }
    // Loops over a copy, because the body inserts into stems; the stems it adds are not shortened
    // again.
    for (const std::string& stem : std::set(stems)) {
        if (stem.ends_with('E') && stem.size() > kShortestStem) stems.insert(stem.substr(0, stem.size() - 1));
    }
    // Drops what became too short, such as AD from ADDED, and the word itself if it has one or two
    // letters, so such words match nothing.
    std::erase_if(stems, [](const std::string& stem) { return stem.size() < kShortestStem; });
    return stems;
}

}  // namespace

bool formsOfOneWord(std::string_view a, std::string_view b) {
    const auto stems = stemsOf(std::string(a));
    return std::ranges::any_of(stemsOf(std::string(b)),
                               [&](const std::string& stem) { return stems.contains(stem); });
}

std::vector<std::pair<std::string, std::string>> otherFormsShown(const Level& level,
                                                                 const Vocabulary& vocabulary) {
    std::vector<std::pair<std::string, std::string>> shown;
    // The pieces already leave out the hidden words. A space between them keeps the text on both
    // sides of a gap from running together.
    std::string visible = level.pieces.empty() ? level.verse : join(level.pieces, " ");
    for (char& c : visible) {
        if (!isLetter(c)) c = ' ';
    }
    for (const std::string& word : level.words) {
        for (const std::string& other : wordsOf(visible)) {
            const std::string upper = toUpper(other);
            // The hidden word itself is not another form; it can turn up here when the level has
            // not been cut and the whole verse is searched.
            if (upper != word && !vocabulary.filler.contains(upper) && formsOfOneWord(word, upper))
                shown.emplace_back(word, other);
        }
    }
    return shown;
}

Vocabulary Vocabulary::read(const std::filesystem::path& fillerFile) {
    Vocabulary vocabulary{.familiar = readWordList(kFamiliarListSize)};
    for (const ContentLine& line : readContentLines(fillerFile)) {
        for (const std::string& word : wordsOf(line.text)) vocabulary.filler.insert(toUpper(word));
    }
    return vocabulary;
}

Level makeLevel(const ContentLine& line, const Scripture& scripture, const Vocabulary& vocabulary) {
    const auto fields = split(line.text, '|');
    if (fields.size() != 2) line.fail("a level is written \"Psalm 23:1 | SHEPHERD\"");
    const auto reference = trim(fields[0]);

    const std::string text = scripture.text(reference, line);
    Level level{.line = line, .verse = asSentence(text)};
    level.reference = Reference::parse(reference).value();
    // Must run before cutAtWords, whose findGap needs the verse to end in punctuation.
    checkVerse(level);
    // Looks at the text as it was found, not at level.verse, which has been through asSentence.
    if (const auto word = dependentOpening(text); !word.empty()) {
        line.fail(
            fmt::format("the verse goes on with a sentence begun before it (\"{}\"); widen the reference "
                        "to the whole sentence or choose another verse",
                        word));
    }

    level.words = wordsOf(fields[1]);
    const auto& words = level.words;
    if (words.empty() || words.size() > kMostWords) line.fail("a level hides one word or two");
    // Leaves only words of plain capitals, which findGap needs in order to search the upper-case
    // verse.
    for (const std::string& word : words) checkWord(line, word, vocabulary);
    // The board accepts either word at any time, so one's letters must never give the other.
    if (words.size() == kMostWords && (canSpell(words[0], words[1]) || canSpell(words[1], words[0]))) {
        line.fail(fmt::format("one of {} and {} can be spelled from the other", words[0], words[1]));
    }
    cutAtWords(level);
    return level;
}

}  // namespace hm::content
