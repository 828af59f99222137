// CUtils: lines of a text, and lists of any length written as one text, such as "3|0|2".
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/strings.h"

namespace hm::CUtils {

// At every kind of line break; empty lines stay.
inline std::vector<std::string> SeparateLines(std::string_view lines) {
    return split(replaceAll(replaceAll(lines, "\r\n", "\n"), "\r", "\n"), '\n');
}

template <class Collection>
std::string BuildStringFromCollection(const Collection& values, char separator = '|') {
    return join(values, std::string_view(&separator, 1));
}

// Empty pieces are skipped.
template <std::same_as<std::string> T>
std::vector<T> BuildListFromString(std::string_view values, char separator = '|') {
    std::vector<T> pieces = split(values, separator);
    std::erase(pieces, "");
    return pieces;
}

// The same for numbers, where a piece may fail to convert: then there is no list at all.
template <class T>
requires std::same_as<T, int> || std::same_as<T, double> std::optional<std::vector<T>> BuildListFromString(
    std::string_view values, char separator = '|') {
    std::vector<T> numbers;
    for (const std::string& piece : BuildListFromString<std::string>(values, separator)) {
        std::optional<T> number;
        if constexpr (std::same_as<T, int>)
            number = parseInt(trim(piece));
        else
            number = parseDouble(trim(piece));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace hm::CUtils
