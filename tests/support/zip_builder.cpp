/*
 * Writes the entries to an archive in a temporary folder with libzip and returns the archive's
 * bytes.
 */
#include "tests/support/zip_builder.h"

#include <sys/stat.h>
#include <zip.h>

#include "tests/support/temp_folder.h"

namespace hm::test {

std::string buildZip(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    zip_t* zip = zip_open((folder / "built.zip").c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The bytes are not copied, so the entries must stay alive until zip_close, which reads
        // them.
        zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, 0);
        // The Unix mode sits in the upper 16 bits: 0120777 in octal becomes 0xA1FF0000.
        constexpr zip_uint32_t kLinkAttributes = zip_uint32_t{S_IFLNK | 0777} << 16;
        if (entry.isLink) zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, kLinkAttributes);
    }
    zip_close(zip);
    return folder.read("built.zip");
}

}  // namespace hm::test
