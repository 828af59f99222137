// The line-based text files under content/. A "#" starts a comment and blank lines are skipped. Each line
// remembers where it came from, so that a builder can stop with "file:line: reason".
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hm::content {

// A mistake in the content or its sources. A builder prints what() and fails.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ContentLine {
    std::filesystem::path file;
    int number = 0;
    std::string text;  // Trimmed, without its comment, never empty.

    std::string place() const;  // "file:line"
    [[noreturn]] void fail(std::string_view reason) const;
};

// These throw ContentError when the file cannot be read or written.
std::vector<ContentLine> readContentLines(const std::filesystem::path& file);
std::string readTextFile(const std::filesystem::path& file);
void writeTextFile(const std::filesystem::path& file, std::string_view text);  // Makes missing folders.

}  // namespace hm::content
