#include "sentence/rules/daily_cycle.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/services/settings.h"
#include "platform/services/wall_clock.h"

namespace hm::sentence {
namespace {

using std::chrono::days;

// A play date younger than this was written on the way into this very visit.
constexpr std::chrono::seconds kJustNow{3};

void storePlayDate(LocalTime now) {
    settings().setString(key::kPlayDate, formatLocalTime(now));
}

void restartCycle(LocalTime now) {
    storePlayDate(now);
    settings().setInt(key::kDay, 1);
    settings().setInt(key::kRewardCollectedTill, 0);
    settings().setInt(key::kRewardStillOpen, 1);
}

// The last day whose gift may be collected.
int today() {
    return std::min(cycleDay(), kCycleDays);
}

}  // namespace

int cycleDay() {
    return std::max(settings().getInt(key::kDay, 1), 1);
}

bool advanceCycle() {
    // The first check spends the flag whenever it comes: the first screen of the game stores the play date,
    // and the gifts are only reached after a level.
    const bool firstCheck = settings().getInt(key::kFirstDayOfDownload, 0) == 1;
    if (firstCheck) settings().setInt(key::kFirstDayOfDownload, 0);

    const LocalTime now = wallClock().now();
    if (cycleDay() == kCycleDays) restartCycle(now);
    if (cycleDay() > kCycleDays) return false;

    const auto last = parseLocalTime(settings().getString(key::kPlayDate, ""));
    if (!last || now - *last >= days(2)) {
        restartCycle(now);
        return false;
    }
    if (now - *last >= days(1)) {
        settings().setInt(key::kDay, cycleDay() + 1);
        settings().setInt(key::kRewardStillOpen, 1);
        storePlayDate(now);
        return true;
    }
    if (now - *last >= kJustNow) {
        log::info("TIME_Same Day");
        return false;
    }

    // The date was written on the way into this visit: by a new cycle, or by the first screen of the game.
    if (cycleDay() != 1) return false;
    storePlayDate(now);
    return !firstCheck;
}

int collectedInCycle() {
    return std::clamp(settings().getInt(key::kRewardCollectedTill, 0), 0, today());
}

// Today's stays open while a missed day is made up.
void recordCollected() {
    const int collected = std::min(collectedInCycle() + 1, today());
    settings().setInt(key::kRewardCollectedTill, collected);
    settings().setInt(key::kRewardStillOpen, collected < today() ? 1 : 0);
}

GiftState giftState(int day) {
    if (day <= collectedInCycle()) return GiftState::Collected;
    if (day > today()) return GiftState::Later;
    return day == collectedInCycle() + 1 ? GiftState::Ready : GiftState::Waiting;
}

}  // namespace hm::sentence
