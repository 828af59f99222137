// Downloads the archive of extra background pictures and unpacks it into the data folder. The archive reaches
// the disk only when all of it has arrived, is written there in the background, and never stays. Switching
// the object off cancels the work.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/services/files.h"
#include "platform/services/http.h"
#include "platform/services/url.h"

namespace hm {

class ArchiveDownload : public Behaviour {
public:
    std::string savePath;  // the data folder
    std::string downloadUrl;
    std::optional<Url> uri;
    bool UseOrginalName = true;  // save under the name in the address rather than `newFileName`
    std::string newFileName = "Bg.zip";

    float progress = 0;  // whole percent; 0 while the size is unknown
    std::string bytes;   // "received / total", in thousands
    bool downloading = false;
    bool finished = false;
    bool cancelled = false;

    // For a screen that shows the download; nothing here reads them.
    Ref<Node> finishedButton, downloadButton;
    bool showBytes = false;
    std::string persistentDataPath;

    void DownloadFile();

    void onUpdate() override;
    void onDisable() override;

protected:
    void chooseAddress();

private:
    struct StoredArchive;

    void reportProgress();
    void completeDownload();
    void completeStoring();
    void completeUnpacking();

    std::shared_ptr<HttpCall> download_;
    std::shared_ptr<StoredArchive> archive_;  // from the end of the download to the end of the unpacking
    std::shared_ptr<const bool> stored_;      // the background write has ended
    std::shared_ptr<Unpacking> unpacking_;
    int64_t reportedBytes_ = 0;
};

// Downloads when it starts, unless the pictures are on the device already.
class DownBg : public ArchiveDownload {
public:
    void onStart() override;
};

// Downloads whatever the device holds: when it starts, or else when DownloadFile is called.
class FastDownloader : public ArchiveDownload {
public:
    explicit FastDownloader(bool onStart = false) : downloadsOnStart(onStart) {}

    bool downloadsOnStart;

    void onStart() override;
};

}  // namespace hm
