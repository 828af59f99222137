// Text helpers shared by every floor. Text is UTF-8; a malformed byte counts as one character.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Nothing is trimmed and empty pieces stay, so n separators always give n + 1 pieces.
std::vector<std::string> split(std::string_view text, char separator);

template <class List>
std::string join(const List& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);

// Only A to Z change, so a character of several bytes is never split.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// The letters that toUpper and toLower change: A to Z and a to z.
constexpr bool isUpper(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLower(char32_t c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isLetter(char32_t c) {
    return isUpper(c) || isLower(c);
}

// The whole text must be the number. Reads the same in every locale.
std::optional<int> parseInt(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// The number after the first "_" of an object's name: 12 for "Level_12".
std::optional<int> numberInName(std::string_view name);

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
int characterCount(std::string_view text);
int utf16Length(std::string_view text);

}  // namespace hm
