// Brings the pictures in an assets folder up to date, on all cores. A ledger remembers what each picture was
// made from, so that only those whose recipe changed, or whose files are missing, are painted again, and
// which files the painter made, so that those no picture makes any longer are taken away.
#pragma once

#include <filesystem>

#include "tools/content/painter/pictures/picture.h"

namespace hm::content {

struct Destination {
    std::filesystem::path assets;
    std::filesystem::path ledger;
    uint64_t painterVersion = 0;  // A change of this repaints everything.
};

// Returns how many pictures were painted. Throws at the first that cannot be.
int publish(const std::vector<Picture>& pictures, const Destination& destination);

// The file of the whole picture, relative to the assets folder.
std::filesystem::path fileOf(const Picture& picture);

}  // namespace hm::content
