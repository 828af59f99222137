/*
 * Runs the question before leaving: shows the popup with an ad, quits on yes, and can open the
 * store page of one other app.
 */
#include "shell/exit_popup.h"

#include "ads/ad_network_handler.h"
#include "platform/services/device.h"
#include "platform/services/links.h"

namespace hm {
namespace {

// The inner "=" and "&" are written %3D and %26, which keeps all the utm fields inside the single
// referrer parameter.
constexpr std::string_view kReferrer =
    "&referrer=utm_source%3Dbrindlewick_moreapps%26utm_medium%3Dicon_moreapps%26utm_term%3Dicon_moreapps"
    "%26utm_content%3Dicon_moreapps%26utm_campaign%3Dicon_moreapps";

}  // namespace

std::string ExitPopUP::moreAppPage() {
    const auto& apps = config().store.exitApps;
    // With three apps, Rndno 0 to 2 gives a page; a negative number, 3 or an empty list gives "".
    return Rndno >= 0 && Rndno < std::ssize(apps) ? storePage(apps[Rndno], kReferrer) : "";
}

void ExitPopUP::ExitYes() {
    device().requestQuit();
}

void ExitPopUP::MoreAppRedirect() {
    links().open(moreAppPage());
}

void offerExit() {
    // Without a popup in the scene, the ad is left out as well.
    if (!LoadExitPopUP::Instance) return;
    LoadExitPopUP::Instance->ShowExitPopUp();
    AdNetworkHandler::ShowExitInterstitialAd();
}

}  // namespace hm
