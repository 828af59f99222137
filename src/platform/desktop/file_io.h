// The few ways in which the desktop services touch a file. None of them throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace hm::desktop {

namespace fs = std::filesystem;

// An open file, closed with this object and never inherited by a program that the game starts.
class OpenFile {
public:
    static constexpr int kAnyone = 0666;
    static constexpr int kOwnerOnly = 0600;

    OpenFile(const fs::path& path, int flags, int mode = kAnyone);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int descriptor() const { return descriptor_; }

    // The first thing that went wrong; after it nothing more is written.
    std::error_code error() const { return error_; }
    std::error_code write(std::string_view bytes);
    std::error_code sync();

private:
    int descriptor_;
    std::error_code error_;
};

std::optional<std::string> readFile(const fs::path& path);

// A secret is readable by its owner alone, and is on the disk before the call returns.
enum class Contents { Ordinary, Secret };

// Writes beside the file and renames, so the file is never seen half written.
std::error_code replaceFile(const fs::path& path, std::string_view bytes,
                            Contents contents = Contents::Ordinary);

// "name.damaged", or "name.damaged-2" and so on when that is taken.
fs::path nameForDamaged(const fs::path& path);

}  // namespace hm::desktop
