/*
 * Fills a gift's amount into the dialog's texts and credits it on closing.
 */
#include "crossword/extras/rewarded_video_dialog.h"

#include "platform/core/strings.h"
#include "toolkit/state/currency_controller.h"

namespace hm::crossword {

void RewardedVideoDialog::SetAmount(int coins) {
    amount = coins;
    amountText->text = fmt::format("x{}", coins);
    messageText->text = replaceAll(messageText->text, "{0}", std::to_string(coins));
}

void RewardedVideoDialog::Close() {
    // Keeps a close that comes while nothing is showing from crediting the coins.
    if (!IsShowing()) return;
    Dialog::Close();
    CurrencyController::CreditBalance(amount);
}

}  // namespace hm::crossword
