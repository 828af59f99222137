/*
 * Keeps the coin balance in the secure settings: a credit or debit reads it, writes and saves the
 * new one, and only then raises its signals, while SetBalance alone raises none.
 */
#include "toolkit/state/currency_controller.h"

#include "platform/services/secure_settings.h"
#include "toolkit/state/constants.h"
#include "toolkit/utils/arithmetic.h"

namespace hm {
namespace {

constexpr Protection kEnciphered{.encipherValue = true};

}  // namespace

int CurrencyController::GetBalance() {
    return secureSettings().getInt(PrefKeys::CURRENCY, DEFAULT_CURRENCY, kEnciphered);
}

void CurrencyController::SetBalance(int value) {
    secureSettings().setInt(PrefKeys::CURRENCY, value, kEnciphered);
    secureSettings().save();
}

void CurrencyController::CreditBalance(int value) {
    SetBalance(cappedSum(GetBalance(), value));
    onBalanceChanged();
    onBallanceIncreased(value);
}

bool CurrencyController::DebitBalance(int value) {
    const int balance = GetBalance();
    if (value > balance) return false;
    // Widened before it is negated, because the negative of the lowest int does not fit in an int.
    SetBalance(cappedSum(balance, -int64_t{value}));
    onBalanceChanged();
    return true;
}

}  // namespace hm
