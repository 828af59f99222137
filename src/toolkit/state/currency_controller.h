// The player's coins. The balance is stored enciphered; one that cannot be read counts as a new player's.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/signal.h"

namespace hm {

class CurrencyController {
public:
    static constexpr int DEFAULT_CURRENCY = 10;

    // Raised by credits and debits; the second with the amount credited.
    static inline Signal<>& onBalanceChanged = processState<Signal<>>();
    static inline Signal<int>& onBallanceIncreased = processState<Signal<int>>();

    static int GetBalance();
    static void SetBalance(int value);
    static void CreditBalance(int value);

    // False, with nothing changed, when the balance is too small.
    static bool DebitBalance(int value);
};

}  // namespace hm
