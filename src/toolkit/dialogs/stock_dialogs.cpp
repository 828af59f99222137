/*
 * Carries out what the stock dialogs do when answered: storing a choice in the settings, asking
 * the device to quit, or opening the store page.
 */
#include "toolkit/dialogs/stock_dialogs.h"

#include "platform/services/device.h"
#include "platform/services/links.h"
#include "platform/services/settings.h"
#include "toolkit/timers/timer.h"
#include "toolkit/utils/stored_flags.h"

namespace hm {

void PrivacyPoliceDialog::PrivacyContinue() {
    settings().setString("PrivacyPolicy", "Done");
    PlayButton();
    Close();
}

void QuitGameDialog::onStart() {
    YesNoDialog::onStart();
    // Set at the start, so it replaces a listener that the caller assigned before then.
    onYesClick = [] { device().requestQuit(); };
}

void RateDialog::OnYesClick() {
    // The caller's listener runs and closing begins before the store is opened.
    YesNoDialog::OnYesClick();
    GameRate();
}

void RateDialog::GameRate() {
    settings().setString("RateUsPlayerPref", "Done");
    links().open("market://details?id=" + device().appId());
}

void SettingDialog::SettingDialogClose() {
    PlayButton();
    Close();
}

void ShowRateDialog::Show() {
    constexpr float kDelay = 0.3f;
    if (!CUtils::IsGameRated()) Timer::Schedule(*this, kDelay, [this] { onDue(); });
}

}  // namespace hm
