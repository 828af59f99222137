// The bonus-word dialog: how many words count towards the next reward, and the claiming of its coins, which
// fly one by one to the object tagged "RubyBalance" and are credited as they land.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "toolkit/dialogs/dialog.h"

namespace hm::crossword {

// A progress bar: it fills the image on its own object.
class ExtraProgress : public Behaviour {
public:
    int target = 0;

    int Current() const { return current; }
    void SetCurrent(int value);
    void UpdateUI();

private:
    int current = 0;
};

class RubyFly : public Behaviour {
public:
    void OnMoveComplete();
};

// Keeps the label on its own object at the coin balance.
class CurrencyBallance : public Behaviour {
public:
    void UpdateBalance();
    void OnBalanceChanged() { UpdateBalance(); }

    void onStart() override;
};

class ExtraWordDialog : public Dialog {
public:
    Ref<Node> claimTr;  // where the coins start
    Ref<ExtraProgress> extraProgress;
    Ref<Node> claimButton;
    Ref<Text> progressText;

    int claimQuantity = 0;

    void Claim();
    void UpdateUI();

    void onStart() override;

    // The words were deducted at the claim, so whatever cuts the flight short pays the rest at once.
    void Close() override;
    void onPause(bool /*paused*/) override { payWhatIsOwed(); }
    void onDisable() override { payWhatIsOwed(); }

private:
    Routine ClaimEffect(int coins);
    void payWhatIsOwed();

    int owed_ = 0;
    std::vector<Ref<Node>> coins_;
};

}  // namespace hm::crossword
