// Files in the game's data folder, named by relative paths such as "Bg/Bg_21.png". A path that is absolute,
// holds "..", passes through a link or names one of the platform's own files is refused: it does not exist
// and cannot be written. File contents, text or not, travel as std::string.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// An archive being unpacked in the background. Dropping the last reference cancels it.
class Unpacking {
public:
    virtual ~Unpacking() = default;

    virtual bool done() const = 0;

    // Why it failed; empty while it runs and after a success.
    virtual const std::string& error() const = 0;

    // Ends it at once, as a failure that leaves nothing behind.
    virtual void cancel() = 0;

    bool ok() const { return done() && error().empty(); }
};

class Files {
public:
    struct Entry {
        std::string name;
        bool isFolder = false;
    };

    virtual ~Files() = default;

    // Where a file is or would be, for handing to something outside the game. "" is the data folder.
    virtual std::optional<std::filesystem::path> locate(std::string_view path) const = 0;

    virtual bool exists(std::string_view path) const = 0;
    virtual std::optional<std::string> read(std::string_view path) const = 0;

    // In order of name; empty when there is no such folder.
    virtual std::vector<Entry> list(std::string_view folder) const = 0;

    // Creates missing folders. The file holds its old contents or the new ones, never a part.
    virtual bool write(std::string_view path, std::string_view bytes) = 0;
    virtual bool createFolder(std::string_view path) = 0;

    // A folder goes with all that it holds. True when something was removed.
    virtual bool remove(std::string_view path) = 0;

    // Unpacks a zip archive into `folder`. The archive is not trusted: one that has a link, an entry that
    // would leave the folder, or too much in it fails as a whole and writes nothing.
    virtual std::shared_ptr<Unpacking> unzip(std::string_view archive, std::string_view folder) = 0;
    virtual bool unpacking() const = 0;

    // Called when a frame begins: completes what the background has finished.
    virtual void deliver() = 0;
};

Files& files();

}  // namespace hm
