/*
 * Unpacks a zip archive entry by entry, checking each name and type before writing anything for
 * it. One byte allowance is shared by all entries and lowered as data is decompressed. The first
 * error or a stop request ends the work, leaving the files written so far in place.
 */
#include "platform/desktop/zip_archive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <zip.h>

#include <memory>

#include "platform/desktop/file_io.h"
#include "platform/services/paths.h"

namespace hm::desktop {
namespace {

// Bounds the number of files created, which the byte limit does not do for empty ones.
constexpr int kMostEntries = 1000;
constexpr size_t kChunkSize = 64 * 1024;

bool isLinkOrDevice(zip_t* zip, zip_uint64_t index) {
    constexpr int kModeShift = 16;  // Unix archivers keep the file's mode in the upper half
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, &system, &attributes);
    // A link with mode 0120777 has attributes 0xA1FF0000; shifting and masking leave 0xA000, which
    // is neither file nor folder. A type of 0 means that no mode was recorded, and the entry
    // passes as an ordinary file.
    const auto type = (attributes >> kModeShift) & S_IFMT;
    return system == ZIP_OPSYS_UNIX && type != 0 && type != S_IFREG && type != S_IFDIR;
}

// Counts the bytes that really come out, since the sizes an archive states may be lies. Returns the error.
std::string copyEntry(zip_t* zip, zip_uint64_t index, const fs::path& target, int64_t& bytesLeft,
                      const std::stop_token& stop) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0),
                                                                   zip_fclose);
    if (!entry) return zip_strerror(zip);

    std::error_code ignored;  // opening the file reports it
    fs::create_directories(target.parent_path(), ignored);
    // O_EXCL refuses a path that already exists, so two entries of the same name end in an error
    // and an existing link is not followed.
    OpenFile file(target, O_WRONLY | O_CREAT | O_EXCL);
    std::string chunk(kChunkSize, '\0');
    while (!file.error()) {
        if (stop.stop_requested()) return "cancelled";
        const zip_int64_t count = zip_fread(entry.get(), chunk.data(), chunk.size());
        if (count < 0) return zip_file_strerror(entry.get());
        if (count == 0) return {};
        // The allowance is checked before the write. From 100000, a chunk of 65536 leaves 34464,
        // and another of 40000 is refused unwritten.
        if ((bytesLeft -= count) < 0) return "the archive holds too much";
        file.write(std::string_view(chunk).substr(0, count));
    }
    return file.error().message();
}

}  // namespace

UnpackedFiles unpackZip(const fs::path& archive, const fs::path& folder, int64_t mostBytes,
                        std::stop_token stop) {
    // Discarding closes the archive without writing to it.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_RDONLY, nullptr),
                                                             zip_discard);
    if (!zip) return {.error = "not a readable zip archive"};
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > kMostEntries) return {.error = "the archive has too many entries"};

    UnpackedFiles unpacked;
    for (zip_int64_t index = 0; index < count && unpacked.error.empty(); ++index) {
        const char* stated = zip_get_name(zip.get(), index, 0);
        std::string_view name = stated ? stated : "";
        if (name == "./") continue;
        // Archives often put "./" before names. Removing it first lets the path check and the
        // returned list see the plain name.
        if (name.starts_with("./")) name.remove_prefix(2);
        if (!isInsidePath(name)) return {.error = "an entry would leave the folder"};
        if (isLinkOrDevice(zip.get(), index)) return {.error = "an entry is a link"};
        // Folder entries create nothing themselves, so empty folders are left out; copyEntry()
        // makes the parents of each file.
        if (name.ends_with('/')) continue;
        unpacked.error = copyEntry(zip.get(), index, folder / name, mostBytes, stop);
        // The name is added even if the copy failed, so the list is complete and correct only when
        // the error is empty.
        unpacked.paths.emplace_back(name);
    }
    return unpacked;
}

}  // namespace hm::desktop
