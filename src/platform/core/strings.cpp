/*
 * Cuts, searches and converts text without keeping any state. Both number parsers share one
 * template over std::from_chars, and both case changes share one shift of letters. The two length
 * functions count what decodeUtf8 yields, so its treatment of malformed bytes decides their
 * results too.
 */
#include "platform/core/strings.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace hm {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the test of `stop` is what refuses
    // "12px".
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    return result;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // Also reached with an empty text, which gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on after the replaced part, so turning "a" into "aa" ends. An empty `from`
    // would match at 0 forever, so it leaves the text unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    const auto value = parse<double>(text);
    // from_chars reads "inf" and "nan" as numbers; they are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> numberInName(std::string_view name) {
    const size_t at = name.find('_');
    // The first underscore decides, so "Level_1_2" tries "1_2" and gives nothing.
    return at == name.npos ? std::nullopt : parseInt(name.substr(at + 1));
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (auto at = text.begin(); at != text.end();) {
        // Everything before `invalid` is well formed, as the unchecked conversion requires. The
        // bad byte becomes one U+FFFD and decoding resumes right after it.
        const auto invalid = utf8::find_invalid(at, text.end());
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(result));
        if (invalid == text.end()) break;
        result += U'\uFFFD';
        at = invalid + 1;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(result));
    return result;
}

int characterCount(std::string_view text) {
    return static_cast<int>(decodeUtf8(text).size());
}

int utf16Length(std::string_view text) {
    const auto characters = decodeUtf8(text);
    // Characters above 0xFFFF take a surrogate pair in UTF-16, so U+1F600 counts as 2.
    const auto pairs = std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
    return static_cast<int>(characters.size() + pairs);
}

}  // namespace hm
