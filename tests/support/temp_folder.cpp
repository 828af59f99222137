/*
 * Makes a uniquely named folder under the system's temporary directory, offers simple reads and
 * writes inside it, and deletes the whole tree on destruction.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/desktop/file_io.h"

namespace hm::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "hallowmere-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be writable and holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return desktop::readFile(path_ / name).value_or("");
}

std::vector<std::string> TempFolder::contents() const {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(path_))
        paths.push_back(entry.path().lexically_relative(path_));
    // Directory iteration has no fixed order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace hm::test
