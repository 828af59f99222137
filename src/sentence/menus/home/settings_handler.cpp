/*
 * Runs the settings panel and the choice of personalized ads on top of the stored settings. A
 * switch or an ad choice is written first and then redrawn from the store, so the symbols follow
 * what is stored. Opening and closing the panel also hides and restores the cross-promotion
 * through the ad choice object, which must exist by then.
 */
#include "sentence/menus/home/settings_handler.h"

#include "ads/ad_network_handler.h"
#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "sentence/play/fixtures.h"
#include "sentence/play/zoom_popup.h"
#include "services/analytics.h"
#include "services/site_links.h"
#include "theme/palette.h"

namespace hm::sentence {
namespace {

using Ads = AdNetworkHandler;

constexpr float kSettingsDimming = 0.5f, kZoomTime = 0.3f;

void showSwitch(Image& disc, std::string_view switchKey, std::string_view on, std::string_view off) {
    const bool isOn = isSwitchedOn(switchKey);
    disc.color = isOn ? theme::kGold : theme::kSand;
    disc.node().child(0).get<Text>()->text = isOn ? on : off;
}

bool isPersonalized() {
    return settings().getString(Ads::kPersonalizationKey, "") == Ads::kPersonalized;
}

}  // namespace

void SettingsHandler::showSwitches() {
    showSwitch(*soundsBtn, SettingsDefaultsHandler::SOUNDS, soundsOn, soundsOff);
    showSwitch(*musicBtn, SettingsDefaultsHandler::MUSIC, musicOn, musicOff);
}

bool SettingsHandler::flip(std::string_view switchKey, std::string_view eventName) {
    // Played before the change, so switching the sounds off can still be heard, while switching
    // them on is silent.
    playSound(kPanelSound);
    const bool on = !isSwitchedOn(switchKey);
    settings().setInt(switchKey, on);
    settings().save();
    showSwitches();
    InitAnalytics::LogAnalytics(eventName, "Status", on ? "ON" : "OFF");
    return on;
}

void SettingsHandler::OnSoundsBtnClicked() {
    const bool on = flip(SettingsDefaultsHandler::SOUNDS, "SFX");
    log::info("SFX turned {}", on ? "on" : "off");
}

void SettingsHandler::OnMusicBtnClicked() {
    flip(SettingsDefaultsHandler::MUSIC, "Music");
}

void SettingsHandler::OpenSettingsPanel() {
    ChangeAdsStaus::ChangeAdsStaus_instance->showMoreApps(false);
    ChangeAdsStaus::ChangeAdsStaus_instance->showChoice();
    zoomIn(*settingsPanel, kSettingsDimming, kZoomTime);
    settingsOpened = true;
    playSound(kPanelSound);
}

void SettingsHandler::CloseSettingsPanel() {
    playSound(kPanelSound);
    ChangeAdsStaus::ChangeAdsStaus_instance->showMoreApps(true);
    // Cleared before the zoom ends, so a second back press during it is not taken as another
    // close.
    settingsOpened = false;
    zoomOut(*settingsPanel, kZoomTime, kZoomTime);
    // Sent at each close, whether or not the choice has changed.
    ChangeAdsStaus::reportChoice();
}

bool SettingsHandler::OnBackPressed() {
    if (!settingsOpened) return false;
    CloseSettingsPanel();
    return true;
}

void ChangeAdsStaus::onStart() {
    // Brings the button in line with the toggle's starting state, before the player touches the
    // toggle.
    ToggleHandling();
    // A stored choice of either kind keeps the popup away. PrivacySetting stores one, so the popup
    // does not return after it.
    if (settings().has(Ads::kPersonalizationKey)) return;
    showMoreApps(false);
    zoomIn(*privacyPopup, kSettingsDimming, kZoomTime);
}

void ChangeAdsStaus::showMoreApps(bool shown) {
    if (MoreAppCanvas) MoreAppCanvas->setActive(shown);
}

void ChangeAdsStaus::showChoice() {
    PersonalizeButton->text = isPersonalized() ? tick : point;
    NonPersonalizeButton->text = isPersonalized() ? point : tick;
}

void ChangeAdsStaus::reportChoice() {
    InitAnalytics::LogAnalytics("Advertisement Status Clicked", "Status",
                                isPersonalized() ? "Personalized" : "Non Personalized");
}

void ChangeAdsStaus::choose(std::string_view status) {
    playSound(kPanelSound);
    settings().setString(Ads::kPersonalizationKey, status);
    showChoice();
}

void ChangeAdsStaus::personalizeAdButtonClick() {
    choose(Ads::kPersonalized);
}

void ChangeAdsStaus::nonPersonalizeAdButtonClick() {
    choose(Ads::kNonPersonalized);
}

void ChangeAdsStaus::Privacy_hlink() {
    openPrivacyPolicy();
}

void ChangeAdsStaus::Services_hlink() {
    openTermsOfService();
}

void ChangeAdsStaus::PrivacySetting() {
    // The cross-promotion that onStart hid comes back only when the zoom has ended.
    zoomOut(*privacyPopup, kZoomTime, kZoomTime, [this] { showMoreApps(true); });
    // Leaving the popup this way stores personalized ads; the settings panel can change that later
    // through choose.
    settings().setString(Ads::kPersonalizationKey, Ads::kPersonalized);
    settings().save();
    reportChoice();
}

}  // namespace hm::sentence
