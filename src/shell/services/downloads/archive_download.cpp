/*
 * Fetches a zip over HTTP, writes it to the data folder and unpacks it there. DownloadFile starts
 * the request and onUpdate polls it, moving on to unpacking when the file is written. `download_`
 * and `unpacking_` tell which step is under way, and with both null the component is idle.
 */
#include "shell/services/downloads/archive_download.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "shell/services/downloads/picture_server.h"

namespace hm {

void ArchiveDownload::chooseAddress() {
    savePath = files().locate("").value_or("").string();
    downloadUrl = onPictureServer("Bg.zip");
    uri = parseUrl(downloadUrl);
    if (UseOrginalName && uri) newFileName = uri->fileName();
}

void ArchiveDownload::DownloadFile() {
    if (download_ || unpacking_) return;
    cancelled = finished = false;
    reportedBytes_ = 0;
    download_ = http().send({.url = downloadUrl});
    downloading = true;
}

void ArchiveDownload::onUpdate() {
    // A cancelled run reports `finished` only until the next update.
    if (finished && cancelled) finished = false;
    if (download_ && download_->receivedBytes() != reportedBytes_) reportProgress();
    if (download_ && download_->done()) completeDownload();
    if (unpacking_ && unpacking_->done()) completeUnpacking();
}

void ArchiveDownload::onDisable() {
    if (!download_ && !unpacking_) return;
    cancelled = true;
    download_.reset();
    // The archive is written only after the download ends, so there is a file to remove only if
    // unpacking had begun.
    if (std::exchange(unpacking_, nullptr)) files().remove(newFileName);
    log::info("Canceled");
    downloading = false;
    finished = true;
}

void ArchiveDownload::reportProgress() {
    const int64_t received = reportedBytes_ = download_->receivedBytes(), total = download_->totalBytes();
    // Whole-number division drops the fraction: 1500 of 4000 bytes gives 37. An unknown total
    // gives 0.
    progress = total > 0 ? static_cast<float>(received * 100 / total) : 0;
    bytes = fmt::format("{} / {}", received / 1000, total / 1000);
    log::info("{}% ({})", progress, bytes);
}

void ArchiveDownload::completeDownload() {
    // The local handle keeps the reply alive, while the cleared member leaves the component idle
    // on the early returns.
    const auto call = std::exchange(download_, nullptr);
    const HttpResponse& reply = call->response();
    downloading = false;
    if (!reply.ok) return log::warn("{} was not downloaded: {}", newFileName, reply.error);
    if (!files().write(newFileName, reply.body))
        return log::error("{}/{} is not found!", savePath, newFileName);

    log::info("Completed");
    finished = true;
    if (contains(newFileName, ".zip")) unpacking_ = files().unzip(newFileName, "");
}

void ArchiveDownload::completeUnpacking() {
    if (!unpacking_->ok()) log::warn("{} was not unpacked: {}", newFileName, unpacking_->error());
    unpacking_.reset();
    files().remove(newFileName);
}

void DownBg::onStart() {
    chooseAddress();
    // Clears an archive left by an earlier run; the first extra background then tells whether
    // unpacking is still needed.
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
