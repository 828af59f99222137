/*
 * Store and page links are opened through the platform's link service, and rating or liking also
 * sets a stored flag. JobWorker's hooks are called only while an instance exists.
 */
#include "toolkit/utils/store_links.h"

#include <fmt/format.h>

#include "platform/services/config.h"
#include "platform/services/links.h"
#include "platform/services/url.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/control/job_worker.h"
#include "toolkit/utils/stored_flags.h"

namespace hm::CUtils {

void OpenStore() {
    OpenStore(ConfigController::Config().androidPackageID);
}

void OpenStore(const std::string& id) {
    links().open(storePage(id));
}

void RateGame() {
    if (JobWorker::instance) JobWorker::instance->onLink2Store();
    OpenStore();
    // The flag is set once the link has been opened, without waiting for any word of an actual
    // rating.
    SetRateGame();
}

void LikeFacebookPage(const std::string& faceID) {
    links().open(config().social.pagePrefix + urlEncode(faceID));
    SetLikeFbPage(faceID);
}

std::string GetFacePictureURL(const std::string& facebookID, std::optional<int> width,
                              std::optional<int> height, const std::optional<std::string>& type) {
    // The bare `g` opens the query, so each optional part can start with an ampersand. Id 42 with
    // width 100 gives "/42/picture?g&width=100&redirect=false".
    std::string path = fmt::format("/{}/picture?g", urlEncode(facebookID));
    if (width) path += fmt::format("&width={}", *width);
    if (height) path += fmt::format("&height={}", *height);
    if (type) path += "&type=" + urlEncode(*type);
    return path + "&redirect=false";
}

void ShowFixedBannerAd() {
    if (JobWorker::instance) JobWorker::instance->onShowFixedBanner();
}

}  // namespace hm::CUtils
