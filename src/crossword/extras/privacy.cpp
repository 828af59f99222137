/*
 * Opens the legal pages on the configured site and runs the toggles for consent and for
 * personalised ads, whose choice is stored under AdNetworkHandler's key.
 */
#include "crossword/extras/privacy.h"

#include "ads/ad_network_handler.h"
#include "platform/services/config.h"
#include "platform/services/links.h"
#include "platform/services/settings.h"
#include "platform/services/url.h"

namespace hm::crossword {
namespace {

constexpr auto kChoiceKey = AdNetworkHandler::kPersonalizationKey;

}  // namespace

void SettingScript::Privacy_hlink() {
    links().open(addressOn(config().hosts.site, "/privacypolicy.php"));
}

void SettingScript::Services_hlink() {
    links().open(addressOn(config().hosts.site, "/terms_of_service.php"));
}

void CrossWordPrivacyScript::onStart() {
    consentObject->setWithoutNotice(false);
    // Called directly because the line above changes the toggle without notice.
    ToggleHandling();
}

void ChnageAdsStatus::onStart() {
    // With no stored choice the non-personalised toggle is shown on, and nothing is written yet.
    show(settings().getString(kChoiceKey, "") == AdNetworkHandler::kPersonalized);
}

void ChnageAdsStatus::show(bool personalised) {
    // Set without notice, so that neither handler runs and stores a choice.
    Personlizedads->setWithoutNotice(personalised);
    NonPersonlizedads->setWithoutNotice(!personalised);
}

void ChnageAdsStatus::PersonlizedadsToggleHandling() {
    // Only switching a toggle on counts as a choice.
    if (!Personlizedads->isOn()) return;
    show(true);
    settings().setString(kChoiceKey, AdNetworkHandler::kPersonalized);
}

void ChnageAdsStatus::NonPersonlizedadsToggleHandling() {
    if (!NonPersonlizedads->isOn()) return;
    show(false);
    settings().setString(kChoiceKey, "Nonpersonalized");
}

}  // namespace hm::crossword
