/*
 * Drives the home screen. Starting it publishes the instance, sets up the device and brings the
 * accept button into line with its toggle. Buttons then lead into the games through the shared
 * launchers, while the first-run panel holds Play and Settings until PrivacySetting records the
 * agreement. LoadAds is called from outside, by PrivacyScript when the consent step is due.
 */
#include "shell/home_script.h"

#include "ads/ad_network_handler.h"
#include "platform/motion/animator.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "services/scene_index.h"
#include "services/site_links.h"
#include "shell/exit_popup.h"
#include "shell/launchers.h"
#include "shell/privacy.h"
#include "theme/type.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/menus/entry.h"

namespace hm {
namespace {

constexpr int kFrameRate = 120;

// A green and a grey on which the accept button's caption can be read.
constexpr Color kAcceptGreen = Color::hex(0x37794a), kAcceptGrey = Color::hex(0xd2d0cb);

}  // namespace

void HomeScript::onStart() {
    instance_home = this;
    device().targetFrameRate = kFrameRate;
    device().screenMaySleep = false;
    device().multiTouch = false;
    // Reading the flag also clears it, so the intro is skipped for one return from the selection
    // screen and shows again at the next start.
    _firstScreenGO->setActive(!std::exchange(fromCategoryScreen, false));
    // Applies the toggle's initial state, since no change has been reported yet.
    ToggleHandling();
}

void HomeScript::PlayBtn_OnClicked() {
    launch(scene_index::kGameSelection);
}

void HomeScript::BackBtn() {
    SFXsound::PlaySound("back button");
    offerExit();
}

void HomeScript::GoToScene(const std::string& index) {
    SFXsound::PlaySound("back button");
    // Presses are suspended only if the verse game was really entered; otherwise this screen has
    // to stay usable.
    if (verse::enterVerseGame(index)) pointerEvents().suspendForScene();
}

void HomeScript::LoadCrossword() {
    launchCrossword();
}

void HomeScript::LoadGlimfold() {
    // The level is left as it stands, whereas GameSelectionController::LoadGlimfold picks the
    // frontier level first.
    launch(scene_index::kWordSearch);
}

void HomeScript::LoadStrandory() {
    launch(scene_index::kSentenceGame);
}

void HomeScript::ToggleHandling() {
    const bool agreed = myToggle->isOn();
    _privacyButton->setEnabled(agreed);
    // The button's object must carry an Image and have a Text below it, as neither is checked for
    // null.
    _privacyButton->node().get<Image>()->color = agreed ? kAcceptGreen : kAcceptGrey;
    _privacyButton->node().getBelow<Text>()->color = agreed ? kWhite : theme::kSoftInk;
}

void HomeScript::PrivacySetting() {
    // "Done" is what makes PrivacyScript::isPanelDue() false from now on.
    settings().setString(PrivacyScript::kAgreementKey, "Done");
    SFXsound::PlaySound("back button");
    _privacyPopupGO->setActive(false);
    // Gives back Play and Settings, which ShowPrivacyPopUp had disabled.
    AddListerHome();
}

void HomeScript::Privacy_hlink() {
    openPrivacyPolicy();
}

void HomeScript::Services_hlink() {
    openTermsOfService();
}

void HomeScript::enableButtons(bool enabled) {
    _playButton->setEnabled(enabled);
    _settingsButton->setEnabled(enabled);
}

void HomeScript::LoadAds() {
    // The test flag wins over any configured id. Without it, an empty id becomes nullopt, so an
    // unconfigured unit is told apart from one with an id.
    const auto unit = [this](const std::string& id) -> AdNetworkHandler::UnitId {
        if (_testAds) return AdNetworkHandler::kTestAd;
        return id.empty() ? std::nullopt : std::optional(id);
    };
    const Config::Ads& ids = config().ads;
    // All four ids are handed over before loading begins.
    AdNetworkHandler::SetAndroidAdIds(unit(ids.bannerId), unit(ids.interstitialId),
                                      unit(ids.exitInterstitialId), unit(ids.rewardedId));
    AdNetworkHandler::Instance->LoadAds();
}

void playBtnAnim::PlayBtn_anim() {
    // The sound plays even when the scene has no such button, but a button that is found must have
    // an Animator.
    if (Node* button = world().find("PlayButton")) button->get<Animator>()->trigger("PlayBtn_tap");
    SFXsound::PlaySound("play button");
}

}  // namespace hm
