/*
 * Prepares the first home screen of a run and later lets the player reopen the privacy choices.
 * The start loads ads once per process, then writes defaults and loads the path. The agreement
 * lives in settings, and HomeScript::PrivacySetting completes what ShowPrivacyPopUp begins.
 */
#include "shell/privacy.h"

#include "ads/ad_network_handler.h"
#include "platform/core/log.h"
#include "platform/services/consent.h"
#include "platform/services/settings.h"
#include "shell/first_run_defaults.h"
#include "shell/home_script.h"
#include "verse/rules/progress.h"

namespace hm {

void PrivacyScript::onStart() {
    if (std::exchange(ShowConsent, false)) {
        ConsentLoadingScreen->setActive(true);
        // HomeScript has the lower start order, so its instance is already set here.
        HomeScript::instance_home->LoadAds();
    }
    writeFirstRunDefaults();
    verse::progress::loadPath();
}

bool PrivacyScript::isPanelDue() {
    // A key that was never written counts as not agreed.
    return settings().getString(kAgreementKey, "NotDone") == "NotDone";
}

void PrivacyScript::ShowPrivacyPopUp() {
    if (!isPanelDue()) return;
    settings().setString(kAgreementKey, "NotDone");
    HomeScript::instance_home->RemoveListerHome();
    Privacy_obj->setActive(true);
}

void ConsentPrivacyButton::onStart() {
    privacyButton->onClick(*this, &ConsentPrivacyButton::showOptions);
    AdNetworkHandler::consentStepFinished.connect(*this, &ConsentPrivacyButton::refresh);
    // Whether the button is visible is settled once, at the start; refresh changes only whether it
    // can be pressed.
    node().setActive(consent().privacyOptionsRequired() &&
                     settings().has(AdNetworkHandler::kConsentShownKey));
}

void ConsentPrivacyButton::showOptions() {
    log::info("Showing privacy options form using button.");
    // The form closes later, when this object may be gone, hence the Ref that is tested before
    // refresh. Ads are reloaded only if the form closed without an error.
    consent().showPrivacyOptions([self = Ref(*this)](const std::optional<std::string>& error) {
        if (error) {
            log::error("Error showing privacy options form with error: {}", *error);
        } else {
            log::info("Dismiss ");
            AdNetworkHandler::ReloadAds();
        }
        if (self) self->refresh();
    });
}

void ConsentPrivacyButton::refresh() {
    privacyButton->setInteractable(consent().privacyOptionsRequired());
}

}  // namespace hm
