#include "tools/content/scripture/verse_text.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/core/strings.h"

namespace hm::content {
namespace {

constexpr std::u32string_view kOpeners = U"“‘(";
constexpr std::u32string_view kClosers = U"”’)";  // In the order of their openers.
constexpr std::u32string_view kPauses = U",;:—";
constexpr std::u32string_view kStops = U".!?";
constexpr size_t kNowhere = std::string_view::npos;

bool isOneOf(char32_t c, std::u32string_view set) {
    return set.find(c) != kNowhere;
}

// Where the verse goes on after `tag`: straight away, or past what the tag encloses if that is no
// part of the verse. `rest` is the source after the tag.
size_t resumeAfter(std::string_view tag, std::string_view rest) {
    // The edition's glossary is stored in the last verse of Revelation.
    if (contains(tag, "type=\"glossary\"")) return kNowhere;
    if (contains(tag, "type=\"selah\"") && contains(tag, "sID=")) return rest.find("<l eID=");
    for (std::string_view aside : {"note", "title", "speaker"}) {
        if (tag.starts_with(aside)) return rest.find(fmt::format("</{}>", aside));
    }
    return 0;
}

// Leaves single blanks between words, and none on the inner side of punctuation or around a dash.
std::string tidyBlanks(std::string_view text) {
    std::u32string tidy;
    bool blankDue = false;
    for (char32_t c : decodeUtf8(text)) {
        if (isOneOf(c, U" \t\n\u00a0")) {
            blankDue = !tidy.empty() && !isOneOf(tidy.back(), kOpeners) && tidy.back() != U'—';
            continue;
        }
        if (blankDue && !isOneOf(c, kClosers) && !isOneOf(c, kPauses) && !isOneOf(c, kStops)) tidy += ' ';
        tidy += c;
        blankDue = false;
    }
    return encodeUtf8(tidy);
}

// The closing single quotation mark is also the apostrophe of "don’t" and of "on eagles’ wings". A longer
// quotation closes after punctuation, so only a quoted word such as ‘Yes’ looks like the latter.
bool isApostrophe(std::u32string_view text, size_t at) {
    if (text[at] != U'’' || at == 0 || !isLetter(text[at - 1])) return false;
    if (at + 1 < text.size() && isLetter(text[at + 1])) return true;
    const size_t beforeWord = text.find_last_of(U" ‘", at);
    const bool quotedWord = beforeWord != kNowhere && text[beforeWord] == U'‘';
    return text[at - 1] == 's' && !quotedWord;
}

// How the marks of a text nest.
struct Nesting {
    std::u32string unopened;  // The openers of what it closes but never opened, outermost first.
    std::u32string open;      // The openers of what it leaves open, innermost last.
    bool crossed = false;     // A mark closes while another, opened after it, is still open.
    // Where a new paragraph of a speech opens again every mark still open: “‘… “‘… A line has no
    // paragraphs, so these are not shown. Each is the position and length of the run of marks.
    std::vector<std::pair<size_t, size_t>> reopenings;
};

Nesting nestingOf(std::u32string_view text) {
    Nesting nesting;
    for (size_t at = 0; at < text.size(); ++at) {
        if (isOneOf(text[at], kOpeners)) {
            // Right after another opener, as in “‘“‘, a run that repeats what is open is a speech within a
            // speech.
            const size_t before = text.find_last_not_of(U' ', at == 0 ? 0 : at - 1);
            const bool afterOpener = at > 0 && before != kNowhere && isOneOf(text[before], kOpeners);
            if (!nesting.open.empty() && !afterOpener && text.substr(at).starts_with(nesting.open)) {
                nesting.reopenings.emplace_back(at, nesting.open.size());
                at += nesting.open.size() - 1;
            } else {
                nesting.open += text[at];
            }
            continue;
        }
        if (!isOneOf(text[at], kClosers) || isApostrophe(text, at)) continue;
        const char32_t opener = kOpeners[kClosers.find(text[at])];
        if (nesting.open.empty()) {
            nesting.unopened.insert(nesting.unopened.begin(), opener);
        } else if (nesting.open.back() == opener) {
            nesting.open.pop_back();
        } else {
            nesting.crossed = true;
        }
    }
    return nesting;
}

// Words that join what follows to a sentence already under way.
constexpr std::string_view kJoiningWords[] = {
    "although", "because",  "lest",  "seeing",   "than",  "that",    "though",
    "unless",   "until",    "when",  "whenever", "where", "whereas", "whereby",
    "wherein",  "wherever", "which", "while",    "who",   "whom",    "whose",
};

constexpr std::string_view kRelativeWords[] = {"whom", "which", "whose"};
constexpr std::string_view kPrepositions[] = {
    "about", "after", "against", "among",   "at", "before", "by",    "concerning", "from", "in",   "into",
    "of",    "on",    "over",    "through", "to", "toward", "under", "unto",       "upon", "with",
};

// Words in "-ing" that are not participles, so not a sign of a clause that leans on another.
constexpr std::string_view kNotParticiples[] = {
    "anything", "beginning", "blessing",   "bring", "ceiling", "clothing",  "cling",
    "during",   "evening",   "everything", "fling", "king",    "lightning", "morning",
    "nothing",  "offering",  "ring",       "sing",  "sling",   "something", "spring",
    "sting",    "string",    "swing",      "thing", "wing",
};

bool leansOnASentence(std::string_view word) {
    constexpr size_t kShortestParticiple = 5;  // "being"
    if (std::ranges::count(kJoiningWords, word) > 0) return true;
    return word.size() >= kShortestParticiple && word.ends_with("ing") &&
           std::ranges::count(kNotParticiples, word) == 0;
}

}  // namespace

std::string stripMarkup(std::string_view osis) {
    std::string text;
    while (!osis.empty()) {
        const size_t open = osis.find('<');
        text += osis.substr(0, open);
        const size_t close = osis.find('>', open);
        if (close == kNowhere) break;

        const auto tag = osis.substr(open + 1, close - open - 1);
        osis.remove_prefix(close + 1);
        osis.remove_prefix(std::min(resumeAfter(tag, osis), osis.size()));
        // A footnote or a line break stands in place of a blank; a word's own tag may end mid-word.
        if (!tag.starts_with("w ") && tag != "/w") text += ' ';
    }
    return tidyBlanks(text);
}

std::string dropUnpairedMarks(std::string_view source) {
    constexpr char32_t kDropped = 0;
    std::u32string text = decodeUtf8(source);
    for (size_t kind = 0; kind < kOpeners.size(); ++kind) {
        std::vector<size_t> open;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] == kOpeners[kind]) open.push_back(at);
            if (text[at] != kClosers[kind] || isApostrophe(text, at)) continue;
            if (open.empty()) {
                text[at] = kDropped;
            } else {
                open.pop_back();
            }
        }
        for (size_t at : open) text[at] = kDropped;
    }
    std::erase(text, kDropped);
    return tidyBlanks(encodeUtf8(text));
}

std::string pairMarksAtEdges(std::string_view source) {
    std::u32string text = decodeUtf8(source);
    const Nesting nesting = nestingOf(text);
    for (const auto& [at, length] : nesting.reopenings | std::views::reverse) text.erase(at, length);
    std::u32string closing;
    for (char32_t opener : nesting.open | std::views::reverse) closing += kClosers[kOpeners.find(opener)];
    return encodeUtf8(nesting.unopened + text + closing);
}

bool reopensASpeech(std::string_view text) {
    return !nestingOf(decodeUtf8(text)).reopenings.empty();
}

bool marksPair(std::string_view text) {
    const Nesting nesting = nestingOf(decodeUtf8(text));
    return nesting.unopened.empty() && nesting.open.empty() && !nesting.crossed;
}

std::string dependentOpening(std::string_view source) {
    const std::u32string text = decodeUtf8(source);
    const size_t first = text.find_first_not_of(kOpeners);
    if (first == kNowhere || text[first] < 'a' || text[first] > 'z') return {};

    // The first word, and the word after an opening phrase of a word or two and a comma.
    constexpr size_t kLongestOpeningPhrase = 2;
    const auto words = split(encodeUtf8(text.substr(first)), ' ');
    const auto bare = [](std::string_view word) {
        return std::string(word.substr(0, word.find_first_not_of("abcdefghijklmnopqrstuvwxyz")));
    };
    if (leansOnASentence(bare(words[0]))) return bare(words[0]);
    // A relative after a preposition refers back to something named before: "to whom", "in which". After
    // "for" it may lead a clause of its own: "for whom Yahweh loves, he corrects".
    if (words.size() > 1 && std::ranges::count(kPrepositions, bare(words[0])) > 0 &&
        std::ranges::count(kRelativeWords, bare(words[1])) > 0) {
        return bare(words[0]) + " " + bare(words[1]);
    }
    for (size_t i = 0; i < kLongestOpeningPhrase && i + 1 < words.size(); ++i) {
        if (!words[i].ends_with(',')) continue;
        const auto next = bare(words[i + 1]);
        return leansOnASentence(next) ? next : std::string();
    }
    return {};
}

std::string asSentence(std::string_view source) {
    std::u32string text = decodeUtf8(source);
    const size_t first = text.find_first_not_of(kOpeners);
    const size_t last = text.find_last_not_of(kClosers);
    if (first == kNowhere || last == kNowhere) return std::string(source);

    if (text[first] >= 'a' && text[first] <= 'z') text[first] -= 'a' - 'A';
    if (isOneOf(text[last], kPauses)) text[last] = '.';
    return encodeUtf8(text);
}

}  // namespace hm::content
