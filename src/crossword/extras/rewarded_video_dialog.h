// Announces a gift of coins, and credits them however it is closed.
#pragma once

#include "platform/ui/text.h"
#include "toolkit/dialogs/dialog.h"

namespace hm::crossword {

class RewardedVideoDialog : public Dialog {
public:
    Ref<Text> amountText;
    Ref<Text> messageText;  // "{0}" in its text stands for the amount

    void SetAmount(int coins);
    void Claim() { Close(); }
    void Close() override;

private:
    int amount = 0;
};

}  // namespace hm::crossword
