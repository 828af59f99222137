#include "services/downloads/archive_download.h"

#include <fstream>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/core/strings.h"
#include "platform/services/background_work.h"
#include "services/downloads/picture_server.h"

namespace hm {

// The archive in the data folder. Up to the most that a download may hold, it is too much to write within
// a frame, so it is written in the background straight from the finished call. Whoever lets go of it last
// removes the file: the download once it has unpacked or been switched off, or else the write as it ends.
struct ArchiveDownload::StoredArchive {
    StoredArchive(std::shared_ptr<HttpCall> finished, std::filesystem::path where)
        : call(std::move(finished)), place(std::move(where)) {}

    ~StoredArchive() {
        std::error_code ignored;
        if (created) std::filesystem::remove(place, ignored);
    }

    // In the background: touches nothing but the body and the file.
    void write() {
        std::ofstream file(place, std::ios::binary | std::ios::trunc);
        created = file.is_open();
        const std::string& body = call->response().body;
        written = file.write(body.data(), std::ssize(body)) && (file.close(), !file.fail());
    }

    std::shared_ptr<HttpCall> call;  // holds the body, which no longer changes
    std::filesystem::path place;
    bool created = false, written = false;  // read once the write has been delivered
};

namespace {

// The run's last archive write, which a new one waits for: one that was abandoned may still be removing
// the file that the next would write.
std::shared_ptr<const bool>& lastWrite() {
    static auto& ended = processState<std::shared_ptr<const bool>>();
    return ended;
}

}  // namespace

void ArchiveDownload::chooseAddress() {
    savePath = files().locate("").value_or("").string();
    downloadUrl = onPictureServer("Bg.zip");
    uri = parseUrl(downloadUrl);
    if (UseOrginalName && uri) newFileName = uri->fileName();
}

void ArchiveDownload::DownloadFile() {
    if (download_ || archive_) return;
    cancelled = finished = false;
    reportedBytes_ = 0;
    download_ = http().send({.url = downloadUrl});
    downloading = true;
}

void ArchiveDownload::onUpdate() {
    if (finished && cancelled) finished = false;
    if (download_ && download_->receivedBytes() != reportedBytes_) reportProgress();
    if (download_ && download_->done() && (!lastWrite() || *lastWrite())) completeDownload();
    if (stored_ && *stored_) completeStoring();
    if (unpacking_ && unpacking_->done()) completeUnpacking();
}

void ArchiveDownload::onDisable() {
    if (!download_ && !archive_) return;
    cancelled = true;
    download_.reset();
    stored_.reset();
    unpacking_.reset();
    archive_.reset();
    log::info("Canceled");
    downloading = false;
    finished = true;
}

void ArchiveDownload::reportProgress() {
    const int64_t received = reportedBytes_ = download_->receivedBytes(), total = download_->totalBytes();
    progress = total > 0 ? static_cast<float>(received * 100 / total) : 0;
    bytes = fmt::format("{} / {}", received / 1000, total / 1000);
    log::info("{}% ({})", progress, bytes);
}

void ArchiveDownload::completeDownload() {
    auto call = std::exchange(download_, nullptr);
    downloading = false;
    if (!call->response().ok)
        return log::warn("{} was not downloaded: {}", newFileName, call->response().error);
    log::info("Completed");
    finished = true;

    const auto place = files().locate(newFileName);
    if (!place) return log::error("{}/{} is not found!", savePath, newFileName);
    archive_ = std::make_shared<StoredArchive>(std::move(call), *place);
    lastWrite() = stored_ = backgroundWork().start([archive = archive_]() mutable {
        archive->write();
        archive.reset();
    });
}

void ArchiveDownload::completeStoring() {
    stored_.reset();
    archive_->call.reset();
    if (!archive_->written) {
        archive_.reset();
        return log::error("{}/{} is not found!", savePath, newFileName);
    }
    if (contains(newFileName, ".zip"))
        unpacking_ = files().unzip(newFileName, "");
    else
        archive_.reset();
}

void ArchiveDownload::completeUnpacking() {
    if (!unpacking_->ok()) log::warn("{} was not unpacked: {}", newFileName, unpacking_->error());
    unpacking_.reset();
    archive_.reset();
}

void DownBg::onStart() {
    chooseAddress();
    files().remove(newFileName);
    if (files().exists(unpackedBackground(kFirstExtraBackground)))
        log::info("file Exist");
    else
        DownloadFile();
}

void FastDownloader::onStart() {
    chooseAddress();
    if (downloadsOnStart) DownloadFile();
}

}  // namespace hm
