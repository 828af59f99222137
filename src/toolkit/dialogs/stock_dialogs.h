// The ready-made dialogs: privacy, quitting, rating, settings and tabs. Their looks are in
// dialog_templates.h.
#pragma once

#include "toolkit/dialogs/message_dialogs.h"
#include "toolkit/widgets/tabs.h"

namespace hm {

class PrivacyPoliceDialog : public Dialog {
public:
    // Records that the policy was accepted, and closes.
    void PrivacyContinue();
};

// Yes quits the app, whatever callback the caller gave.
class QuitGameDialog : public YesNoDialog {
public:
    void onStart() override;
};

class RateDialog : public YesNoDialog {
public:
    void OnYesClick() override;

    // Records that the player has rated, and opens the app's page in the store.
    void GameRate();
};

class SettingDialog : public Dialog {
public:
    void SettingDialogClose();
};

class TabDialog : public Dialog, public Tabs {
public:
    void SetCurrentTab(int index) {
        if (index != currentTab) TabChanged(index);
    }
};

// Marks the moment to ask a player who has not rated the game yet. It opens nothing itself.
class ShowRateDialog : public Behaviour {
public:
    void Show();

protected:
    virtual void onDue() {}
};

}  // namespace hm
