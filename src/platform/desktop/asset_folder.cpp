/*
 * Finds a resource by trying its path as given and then with each known extension, and reads the
 * first match.
 */
#include "platform/desktop/asset_folder.h"

#include "platform/desktop/file_io.h"
#include "platform/services/paths.h"

namespace hm::desktop {

std::optional<fs::path> AssetFolder::locate(std::string_view path) const {
    if (!isInsidePath(path)) return std::nullopt;
    // The order decides between files that differ only in extension: "cat" finds cat.png before
    // cat.json.
    for (const char* extension :
         {"", ".png", ".jpg", ".json", ".xml", ".txt", ".wav", ".ogg", ".ttf", ".otf"}) {
        std::error_code ignored;
        fs::path file = (root_ / path).concat(extension);
        if (fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> AssetFolder::read(std::string_view path) const {
    const auto file = locate(path);
    return file ? readFile(*file) : std::nullopt;
}

}  // namespace hm::desktop
