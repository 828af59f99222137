/*
 * Assembles the desktop's services into one Services object, whose parts lean on each other, so
 * the order of building counts. The data folder is claimed first, then the settings store is made
 * and the encrypting layer placed over it, and audio and notifications are given the resources
 * made before them. Delivering due notifications goes round all this: it takes no claim on the
 * folder and needs just the assets and the clock.
 */
#include "platform/desktop/desktop_services.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <ctime>

#include "platform/desktop/album_folders.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/data_files.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/file_io.h"
#include "platform/desktop/mixer_audio.h"
#include "platform/desktop/other_apps.h"
#include "platform/desktop/sodium_cipher.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/services/activity.h"
#include "platform/services/device.h"
#include "platform/services/startup_error.h"

namespace hm::desktop {
namespace {

constexpr int64_t kMegabyte = 1024 * 1024;

class SystemClock final : public WallClock {
public:
    LocalTime now() const override {
        const auto universal = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(universal);
        std::tm local{};
        localtime_r(&seconds, &local);
        // Adding the zone's offset makes the result count local seconds: 12:00 universal time with
        // an offset of 3600 gives 13:00.
        return LocalTime(std::chrono::floor<LocalTime::duration>(universal.time_since_epoch()) +
                         std::chrono::seconds(local.tm_gmtoff));
    }
};

// The lock is on the folder itself, so it needs no writing, and it ends with the process however that ends.
std::shared_ptr<void> claim(const fs::path& folder) {
    std::error_code ignored;  // the settings store reports a folder that cannot be made
    // True comes back only when the folder was made just now, so the permissions of a folder that
    // already existed stay as they were.
    if (fs::create_directories(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);

    auto lock = std::make_shared<OpenFile>(folder, O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, where the call would
    // otherwise wait for it. Other failures, such as a folder that could not be opened, do not
    // stop the start here.
    if (::flock(lock->descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(
            fmt::format("Hallowmere is already running with the data folder {}. Close that copy first.",
                        folder.string()));
    }
    // The pointer to void still destroys an OpenFile, so the lock lasts as long as somebody holds
    // the result.
    return lock;
}

}  // namespace

std::unique_ptr<Services> makeServices(const fs::path& dataFolder, Config config,
                                       const fs::path& assetsFolder) {
    if (dataFolder.empty()) throw StartupError("The data folder has no name.");
    // An absolute path goes on meaning the same folder if the working directory changes later.
    const fs::path folder = fs::absolute(dataFolder);
    auto services = std::make_unique<Services>(std::move(config));
    Services& s = *services;
    // Taken from the set's own config, because the parameter has been moved from.
    const Config::Network& network = s.config.network;

    // This comes before the settings and the key file are opened, so a second copy stops without
    // having touched them.
    s.dataFolderLock = claim(folder);
    s.wallClock = std::make_unique<SystemClock>();
    s.resources = std::make_unique<AssetFolder>(assetsFolder);
    s.settings = std::make_unique<Settings>(makeSqliteStore(folder / kSettingsFile, s.notices));
    s.secureSettings =
        std::make_unique<SecureSettings>(*s.settings, makeSodiumCipher(folder / kKeyFile, s.notices));
    // kMegabyte is 64 bits wide, so the product is too: 4096 megabytes make 4294967296 bytes, more
    // than 32 bits hold.
    s.files = makeDataFiles(folder, network.maxUnpackedMegabytes * kMegabyte, s.notices);
    s.http = makeCurlHttp({network.timeoutSeconds, network.maxDownloadMegabytes * kMegabyte});
    s.audio = makeMixerAudio(*s.resources);
    s.gallery = std::make_unique<AlbumFolders>(s.config);
    s.links = std::make_unique<BrowserLinks>();
    s.activity = std::make_unique<Activity>(s.config);
    s.device = std::make_unique<Device>(s.config);
    s.notifications = makeDesktopNotifications(folder, *s.resources);
    s.firstAnalytics = std::make_unique<AnalyticsFile>(folder / kFirstAnalyticsFile);
    s.secondAnalytics = std::make_unique<AnalyticsFile>(folder / kSecondAnalyticsFile);
    return services;
}

bool deliverDueNotifications(const fs::path& dataFolder) {
    // A named variable, because the notifications refer to it until the delivery is over.
    const AssetFolder resources(findAssetsFolder());
    return makeDesktopNotifications(dataFolder, resources)->deliverDue(SystemClock().now());
}

}  // namespace hm::desktop
