// The desktop's gallery: each album is a folder under the player's Pictures folder.
#pragma once

#include <filesystem>

#include "platform/services/gallery.h"

namespace hm::desktop {

class AlbumFolders final : public Gallery {
public:
    explicit AlbumFolders(const Config& config) : Gallery(config), root_(config.gallery.folder) {}

private:
    bool store(std::string_view album, std::string_view fileName, std::string_view bytes) override;

    std::filesystem::path root_;
};

}  // namespace hm::desktop
