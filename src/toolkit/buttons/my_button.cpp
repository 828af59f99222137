/*
 * Hooks each button to its click in the shared onStart and leaves the action to the override of
 * OnButtonClick. The actions hand over to the dialog controller, the scene loader or the link
 * opener, and keep no state of their own beyond their settings. A subclass that overrides onStart
 * must call this one, or its clicks go unheard.
 */
#include "toolkit/buttons/my_button.h"

#include "platform/services/config.h"
#include "platform/services/links.h"
#include "platform/services/url.h"
#include "toolkit/utils/scene_loading.h"
#include "toolkit/utils/store_links.h"

namespace hm {

void MyButton::onStart() {
    button = node().get<Button>();
    if (button) button->onClick(*this, &MyButton::OnButtonClick);
}

void ButtonPause::OnButtonClick() {
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

void ButtonOpenDialog::OnButtonClick() {
    if (DialogController::instance) DialogController::instance->ShowDialog(dialogType, dialogShow);
}

void ButtonReplay::OnButtonClick() {
    // The flag is copied into the callback, so the dialog can run it later without reaching back
    // to this button.
    const auto replay = [fades = useScreenFader] { CUtils::ReloadScene(fades); };
    if (!showConfirmDialog) return replay();
    if (DialogController::instance)
        DialogController::instance->ShowYesNoDialog("", "Do you want to replay the game ?", replay, nullptr,
                                                    DialogShow::STACK);
}

void ButtonPlay::OnButtonClick() {
    CUtils::LoadScene(gotoIndex, useScreenFader);
}

void ButtonGotoScene::OnButtonClick() {
    CUtils::LoadScene(sceneIndex, useScreenFader);
}

// The key takes the same path as a click, so both lead to the same scene with the same fade.
void ButtonGotoScene::onUpdate() {
    if (keyPressed()) OnButtonClick();
}

void ButtonRate::OnButtonClick() {
    CUtils::RateGame();
}

void ButtonFacebookPage::OnButtonClick() {
    CUtils::LikeFacebookPage(facebookPageID);
}

void ButtonMoreGames::OnButtonClick() {
    links().open(
        addressOn(config().hosts.store, "/store/apps/developer?id=" + urlEncode(config().store.developerId)));
}

}  // namespace hm
