/*
 * Saves bytes as a new file in the album's folder, under the configured root or else the Pictures
 * folder. A name already taken gets a number, so existing files stay as they are.
 */
#include "platform/desktop/album_folders.h"

#include <fcntl.h>

#include "platform/core/log.h"
#include "platform/desktop/file_io.h"
#include "platform/desktop/folders.h"

namespace hm::desktop {

bool AlbumFolders::store(std::string_view album, std::string_view fileName, std::string_view bytes) {
    const fs::path folder = (root_.empty() ? picturesFolder() : root_) / album;
    const fs::path name(fileName);
    std::error_code ignored;  // opening the file reports it
    fs::create_directories(folder, ignored);

    for (int copy = 1;; ++copy) {
        const std::string number = copy == 1 ? "" : fmt::format(" ({})", copy);
        // When "cat.png" is taken, the next try is "cat (2).png".
        const fs::path path = folder / (name.stem().string() + number + name.extension().string());
        // O_EXCL makes the test for an existing file and its creation a single step.
        OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
        if (file.error() == std::errc::file_exists) continue;
        if (!file.write(bytes)) return true;

        log::error("Cannot save {}: {}", path.string(), file.error().message());
        // With a descriptor, this call created the file, so the partial result is its own to
        // remove.
        if (file.descriptor() >= 0) fs::remove(path, ignored);
        return false;
    }
}

}  // namespace hm::desktop
