/*
 * Keeps the player's choices in the settings store and redraws the panel from there. A handler
 * first writes its choice, then has showChoices read everything back, so the panel holds no copy
 * that could fall out of step. Music, effects and ads pick up a choice by their own routes: a
 * track is played at once, and ads are dropped and loaded again.
 */
#include "shell/settings_panel.h"

#include "ads/ad_network_handler.h"
#include "platform/services/consent.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "services/background_music.h"
#include "services/site_links.h"
#include "theme/type.h"
#include "toolkit/audio/sfx_sound.h"

namespace hm {
namespace {

constexpr std::string_view kEffectsKey = SFXsound::kPreferenceKey;
constexpr std::string_view kMusicKey = MainBackgroundSound::kPreferenceKey;
constexpr std::string_view kTrackKey = "Selected_BgMusic";

struct Look {
    Color fill, text;
};
constexpr Look kOn{theme::kTeal, kWhite}, kOff{theme::kSoftInk, kWhite}, kNeutral{theme::kSand, theme::kInk};
constexpr Look kSelectedTrack{theme::kGold, theme::kInk};

void dress(Node& pill, const Look& look) {
    pill.get<Image>()->color = look.fill;
    pill.getBelow<Text>()->color = look.text;
}

// Only the exact word "Off" turns a choice off; any other stored text counts as on.
bool isOn(std::string_view key) {
    return settings().getString(key, "") != "Off";
}

void store(std::string_view key, bool on) {
    settings().setString(key, on ? "On" : "Off");
}

void showPair(Node& onButton, Node& offButton, bool on) {
    dress(onButton, on ? kOn : kNeutral);
    dress(offButton, on ? kNeutral : kOff);
}

// A stored number that names no track counts as the first.
int selectedTrack() {
    const int track = settings().getInt(kTrackKey, 1);
    return track >= 1 && track <= std::ssize(AllBg_Music) ? track : 1;
}

void playSelectedTrack() {
    // Tracks count from 1 and the array from 0. Nothing is played if there is no music object yet.
    if (auto* music = MainBackgroundSound::Instance()) music->play(AllBg_Music[selectedTrack() - 1].path);
}

}  // namespace

void BgSettings::onStart() {
    // Defaults are written only where nothing is stored, so an earlier choice survives each visit
    // to the home screen.
    settings().setIfAbsent(AdNetworkHandler::kPersonalizationKey,
                           std::string(AdNetworkHandler::kPersonalized));
    settings().setIfAbsent(kTrackKey, 1);
    // Writes each switch back as a plain "On" or "Off", so that later readers find one of the two
    // words.
    for (std::string_view key : {kEffectsKey, kMusicKey}) store(key, isOn(key));
    // The flag lasts for the whole process and is cleared here, so coming back to the home screen
    // does not start the track again.
    if (std::exchange(PlayBg, false)) playSelectedTrack();
}

void BgSettings::GetSettingPanel() {
    SFXsound::PlaySound("back button");
    panel->setActive(true);
}

void SettingsButtonManager::onEnable() {
    const bool byConsentForm = consent().privacyOptionsRequired();
    // When the consent form governs the choice, its button replaces the panel's own two rows.
    ConsentBtn->setActive(byConsentForm);
    PersonalizedAdsBtn->setActive(!byConsentForm);
    NonPersonalizedAdBtn->setActive(!byConsentForm);
}

void SettingsButtonManager::onStart() {
    // A track button's second child marks it as the default.
    for (size_t i = 1; i < AllBg_Button.size(); ++i) AllBg_Button[i]->child(1).setActive(false);
    showChoices();
}

void SettingsButtonManager::showChoices() {
    showPair(*SfxOn, *SfxOff, isOn(kEffectsKey));
    showPair(*MusicOn, *MusicOff, isOn(kMusicKey));

    const bool personalized =
        settings().getString(AdNetworkHandler::kPersonalizationKey, "") == AdNetworkHandler::kPersonalized;
    PersonalizedAdsChecked->setActive(personalized);
    NonPersonalizedAdsUnChecked->setActive(!personalized);

    // The counter starts at 1 to match the stored number and moves on after each comparison: with
    // 2 stored, the second button turns gold.
    for (int track = 1; const auto& button : AllBg_Button)
        dress(*button, track++ == selectedTrack() ? kSelectedTrack : kNeutral);
}

void SettingsButtonManager::SfxOnOff(const std::string& name) {
    store(kEffectsKey, name == "On");
    showChoices();
    SFXsound::PlaySound("back button");
}

// MainBackgroundSound follows the stored choice.
void SettingsButtonManager::MusicOnOff(const std::string& name) {
    store(kMusicKey, name == "On");
    showChoices();
    SFXsound::PlaySound("back button");
}

void SettingsButtonManager::PersonalizedAds(const std::string& name) {
    using Ads = AdNetworkHandler;
    // Any name but the personalised one is stored as not personalised, so no third value gets in.
    settings().setString(Ads::kPersonalizationKey,
                         name == Ads::kPersonalized ? Ads::kPersonalized : Ads::kNonPersonalized);
    showChoices();
    // The choice is stored before this point, and ads loaded under the old one are dropped before
    // new ones are requested.
    Ads::DestroyAllAds();
    Ads::Instance->LoadAds();
    SFXsound::PlaySound("back button");
}

void SettingsButtonManager::SelectBg_Music(int BgNO) {
    // Must come before the redraw and the playback, since both read the track from the store. A
    // number outside the list would be kept but treated as track 1.
    settings().setInt(kTrackKey, BgNO);
    SetBgMusicButton();
}

void SettingsButtonManager::SetBgMusicButton() {
    showChoices();
    playSelectedTrack();
}

void SettingsButtonManager::closeSettings() {
    SFXsound::PlaySound("back button");
    // The panel belongs to BgSettings, so closing goes through the instance that opened it.
    BgSettings::Instance->removeSettingsPanel();
}

void SettingsButtonManager::PrivacyPolicy() {
    openPrivacyPolicy();
}

}  // namespace hm
