/*
 * Reads and writes whole text files and splits content files into trimmed lines that remember
 * their place, reporting failures as ContentError with the file named first.
 */
#include "tools/content/scripture/content_file.h"

#include <fstream>
#include <sstream>

#include "platform/core/strings.h"

namespace hm::content {

std::string ContentLine::place() const {
    return fmt::format("{}:{}", file.string(), number);
}

void ContentLine::fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", place(), reason));
}

std::vector<ContentLine> readContentLines(const std::filesystem::path& file) {
    std::vector<ContentLine> lines;
    int number = 0;
    for (const std::string& line : split(readTextFile(file), '\n')) {
        // Counted before blank lines are dropped, so that the number matches the one an editor
        // shows.
        ++number;
        // Without a "#" find returns npos and substr keeps the whole line.
        const auto text = trim(std::string_view(line).substr(0, line.find('#')));
        if (!text.empty()) lines.push_back({file, number, std::string(text)});
    }
    return lines;
}

std::string readTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeTextFile(const std::filesystem::path& file, std::string_view text) {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    out.close();
    if (!out) throw ContentError(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace hm::content
