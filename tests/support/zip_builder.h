// Builds zip archives for tests, hostile ones included: names are stored exactly as given.
#pragma once

#include <string>
#include <vector>

namespace hm::test {

struct ZipEntry {
    std::string name;
    std::string bytes;  // for a link, where it points
    bool isLink = false;
};

std::string buildZip(const std::vector<ZipEntry>& entries);

}  // namespace hm::test
