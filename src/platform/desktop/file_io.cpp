/*
 * Reads, writes and replaces files, reporting trouble through error codes or an empty optional.
 * OpenFile remembers its first error and then skips further work, so replaceFile can write and
 * sync in a row and look at the outcome once, before the rename makes the new contents visible.
 */
#include "platform/desktop/file_io.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace hm::desktop {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

}  // namespace

OpenFile::OpenFile(const fs::path& path, int flags, int mode)
    : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
    // errno is saved at once, before another call can change it.
    if (descriptor_ < 0) error_ = lastError();
}

OpenFile::~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::error_code OpenFile::write(std::string_view bytes) {
    // One call may take only part: if 4 of 10 bytes are written, the next turn offers the other 6.
    // A call interrupted by a signal is repeated.
    while (!error_ && !bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            error_ = lastError();
        }
    }
    return error_;
}

std::error_code OpenFile::sync() {
    if (!error_ && ::fdatasync(descriptor_) != 0) error_ = lastError();
    return error_;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails the read and gives nothing, not a
    // shortened text.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code replaceFile(const fs::path& path, std::string_view bytes, Contents contents) {
    const bool secret = contents == Contents::Secret;
    // The draft lies in the same folder because a rename cannot cross file systems.
    const fs::path draft = path.parent_path() / fmt::format(".writing-{}", ::getpid());
    ::unlink(draft.c_str());

    // O_EXCL insists on a new file, so the mode given here takes effect; a file already there
    // would keep its own.
    OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL, secret ? OpenFile::kOwnerOnly : OpenFile::kAnyone);
    file.write(bytes);
    std::error_code error = secret ? file.sync() : file.error();
    if (!error) fs::rename(draft, path, error);
    if (error) ::unlink(draft.c_str());
    return error;
}

fs::path nameForDamaged(const fs::path& path) {
    std::error_code ignored;
    fs::path name = path.string() + ".damaged";
    for (int copy = 2; fs::exists(name, ignored); ++copy)
        name = fmt::format("{}.damaged-{}", path.string(), copy);
    return name;
}

}  // namespace hm::desktop
