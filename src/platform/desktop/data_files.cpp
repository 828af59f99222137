/*
 * Serves the data folder by relative paths and unpacks archives into it. Callers' paths go through
 * locate, which refuses those that leave the folder, name the game's own files or cross a symbolic
 * link. unzip works on a background thread in a staging folder, and deliver later moves the
 * finished files into place, so an archive that cannot be unpacked leaves the existing files
 * alone. Faults of the disk met while writing are passed to the notices.
 */
#include "platform/desktop/data_files.h"

#include <algorithm>
#include <future>
#include <list>

#include "platform/desktop/file_io.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/zip_archive.h"
#include "platform/services/paths.h"

namespace hm::desktop {
namespace {

class UnpackingHandle final : public Unpacking {
public:
    explicit UnpackingHandle(std::stop_source stop) : stop_(std::move(stop)) {}
    // Letting go of the handle stops the unpacking, so a caller must hold it until it is done.
    ~UnpackingHandle() override { stop_.request_stop(); }

    bool done() const override { return done_; }
    const std::string& error() const override { return error_; }

    void cancel() override {
        stop_.request_stop();
        // Marks the handle done at once, which also keeps deliver from moving the files into
        // place.
        finish("cancelled");
    }

    void finish(std::string error) {
        if (!std::exchange(done_, true)) error_ = std::move(error);
    }

private:
    std::stop_source stop_;
    bool done_ = false;
    std::string error_;
};

struct UnpackJob {
    ~UnpackJob() {
        // The thread must have ended before its folder is removed, or it could go on writing
        // there. The result is no longer valid once deliver has taken it, and then there is
        // nothing to wait for.
        stop.request_stop();
        if (result.valid()) result.wait();
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        // remove fails on a folder that is not empty, so the staging folders of other jobs stay.
        fs::remove(staging.parent_path(), ignored);  // goes with the last job
    }

    fs::path staging;
    fs::path destination;  // relative to the data folder
    std::stop_source stop;
    std::future<UnpackedFiles> result;
    std::weak_ptr<UnpackingHandle> handle;
};

bool isOwnFile(std::string_view path) {
    return std::ranges::any_of(kOwnFilePrefixes,
                               [&](std::string_view prefix) { return path.starts_with(prefix); });
}

class DataFiles final : public Files {
public:
    DataFiles(fs::path root, int64_t mostUnpackedBytes, Notices& notices)
        : root_(std::move(root)), mostUnpackedBytes_(mostUnpackedBytes), notices_(notices) {
        std::error_code ignored;
        fs::remove_all(root_ / kUnpackingFolder, ignored);  // left by a run that was killed
    }

    std::optional<fs::path> locate(std::string_view path) const override {
        if (path.empty()) return root_;
        if (!isInsidePath(path) || isOwnFile(path)) return std::nullopt;
        fs::path place = root_;
        for (const fs::path& name : fs::path(path)) {
            // Every step below the root is tested, because a link halfway leads elsewhere just as
            // one at the end does. A name that does not exist is no link, so paths of new files
            // pass.
            std::error_code ignored;
            if (fs::is_symlink(place /= name, ignored)) return std::nullopt;
        }
        return place;
    }

    bool exists(std::string_view path) const override {
        std::error_code ignored;
        const auto place = locate(path);
        return place && fs::exists(*place, ignored);
    }

    std::optional<std::string> read(std::string_view path) const override {
        const auto place = locate(path);
        return place ? readFile(*place) : std::nullopt;
    }

    std::vector<Entry> list(std::string_view folder) const override {
        const auto place = locate(folder);
        if (!place) return {};
        std::vector<Entry> entries;
        std::error_code ignored;
        // A missing folder sets the error and yields no entries, so the list is empty.
        for (const auto& entry : fs::directory_iterator(*place, ignored)) {
            const fs::path name = entry.path().filename();
            // locate hides the game's own files and links here, so the list holds only what the
            // other methods accept.
            if (locate((folder / name).string())) entries.push_back({name, entry.is_directory(ignored)});
        }
        // The directory iterator promises no order.
        std::ranges::sort(entries, {}, &Entry::name);
        return entries;
    }

    bool write(std::string_view path, std::string_view bytes) override {
        const auto place = placeForFile(path);
        return place && makeFolder(place->parent_path()) && succeeded(replaceFile(*place, bytes));
    }

    bool createFolder(std::string_view path) override {
        const auto place = locate(path);
        return place && makeFolder(*place);
    }

    bool remove(std::string_view path) override {
        std::error_code error;
        const auto place = locate(path);
        // locate turns an empty path into the root, which must not be deleted. remove_all counts
        // what it deleted, so a path that does not exist gives false.
        return place && !path.empty() && fs::remove_all(*place, error) > 0 && !error;
    }

    std::shared_ptr<Unpacking> unzip(std::string_view archive, std::string_view folder) override {
        UnpackJob& job = jobs_.emplace_back();
        // The running number keeps jobs apart that unpack at the same time.
        job.staging = root_ / kUnpackingFolder / std::to_string(++jobsStarted_);
        job.destination = folder;
        makeFolder(job.staging);
        // The arguments are copied for the thread, so it does not touch the job itself. The token
        // shares its state with the handle's stop source, which is how a cancel reaches the
        // thread.
        job.result = std::async(std::launch::async, unpackZip, locate(archive).value_or(fs::path()),
                                job.staging, mostUnpackedBytes_, job.stop.get_token());
        auto handle = std::make_shared<UnpackingHandle>(job.stop);
        job.handle = handle;
        return handle;
    }

    // A cancelled job still counts until its thread has ended and deliver has removed it.
    bool unpacking() const override { return !jobs_.empty(); }

    void deliver() override {
        jobs_.remove_if([this](UnpackJob& job) {
            // A wait of zero only asks whether the thread has finished; a job that has not stays
            // for a later call.
            if (job.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            const auto handle = job.handle.lock();
            // When the handle is gone or cancelled, nothing is moved, and removing the job deletes
            // what was unpacked.
            if (handle && !handle->done()) {
                const UnpackedFiles unpacked = job.result.get();
                handle->finish(unpacked.error.empty() ? moveIntoPlace(job, unpacked.paths) : unpacked.error);
            }
            return true;
        });
    }

private:
    // Nothing when the path is refused, is a folder, or leads through a file.
    std::optional<fs::path> placeForFile(std::string_view path) const {
        std::error_code error;
        const auto place = locate(path);
        if (!place || !place->has_filename() || fs::is_directory(*place, error)) return std::nullopt;
        // Other errors pass, among them the one for a file that does not exist yet.
        return error == std::errc::not_a_directory ? std::nullopt : place;
    }

    // Every place is checked before the first file moves, and the files that the new ones replace are kept
    // aside until all are in place, so that a move that fails midway puts the old ones back. Returns the
    // error.
    std::string moveIntoPlace(const UnpackJob& job, const std::vector<std::string>& paths) {
        std::vector<fs::path> places;
        for (const auto& path : paths) {
            const auto place = placeForFile((job.destination / path).string());
            if (!place) return "an entry may not be written: " + path;
            places.push_back(*place);
        }
        // Beside the staging folder and not in it, so an entry of the archive cannot clash with
        // it: "1" gets "1-replaced".
        const fs::path aside = job.staging.string() + "-replaced";
        std::error_code error;
        size_t moved = 0;
        // The increment also runs after a failing pass, so on an error `moved` includes the file
        // that failed: if the second of three fails, it is 2.
        for (; moved < paths.size() && !error; ++moved) {
            fs::create_directories(places[moved].parent_path(), error);
            // A missing file is no error to exists, so an entry that replaces nothing goes
            // straight to the move.
            if (!error && fs::exists(places[moved], error)) {
                fs::create_directories((aside / paths[moved]).parent_path(), error);
                if (!error) fs::rename(places[moved], aside / paths[moved], error);
            }
            if (!error) fs::rename(job.staging / paths[moved], places[moved], error);
        }
        std::error_code ignored;
        if (error) {
            for (size_t i = moved; i-- > 0;) {
                // The last file counted is the one that failed. Its place may still hold the old
                // file, not yet set aside, so nothing is removed there. With `moved` at 2, only
                // places[0] is cleared.
                if (i + 1 < moved) fs::remove(places[i], ignored);
                // Files that replaced nothing have no copy aside, and for them the removal above
                // is the whole undo.
                if (fs::exists(aside / paths[i], ignored)) fs::rename(aside / paths[i], places[i], ignored);
            }
        }
        fs::remove_all(aside, ignored);
        return succeeded(error) ? "" : error.message();
    }

    bool makeFolder(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        return succeeded(error);
    }

    // Only the disk's faults are the player's business; a name that clashes is the caller's.
    bool succeeded(std::error_code error) {
        const bool clash = error == std::errc::not_a_directory || error == std::errc::file_exists ||
                           error == std::errc::filename_too_long;
        if (error && !clash) notices_.cannotWrite(error.message());
        return !error;
    }

    fs::path root_;
    int64_t mostUnpackedBytes_;
    // Not owned, so it must outlive this object.
    Notices& notices_;
    // A list, because a job holds a future and has its own destructor, so it can be neither copied
    // nor moved.
    std::list<UnpackJob> jobs_;
    int jobsStarted_ = 0;
};

}  // namespace

std::unique_ptr<Files> makeDataFiles(fs::path root, int64_t mostUnpackedBytes, Notices& notices) {
    return std::make_unique<DataFiles>(std::move(root), mostUnpackedBytes, notices);
}

}  // namespace hm::desktop
