/*
 * Keeps the schedule through the backend's withSchedule() and remembers the earliest time due, so
 * that poll() need not open the store each frame. Scheduling, cancelling and claiming go through
 * edit(), which refreshes that time. Delivery claims the due entries inside the lock and shows
 * them outside it.
 */
#include "platform/services/notifications.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"

namespace hm {
namespace {

// Returns what is due. One that repeats moves on to its first time after `now`; the others are dropped.
Notifications::Schedule takeDue(Notifications::Schedule& schedule, LocalTime now) {
    Notifications::Schedule due;
    for (Notification& entry : schedule) {
        if (entry.fireTime > now) continue;
        due.push_back(entry);
        if (entry.repeatInterval.count() > 0) {
            // Steps over all missed repeats at once. Hourly from 10:00 with `now` at 12:30, the
            // division gives 2, and 2 + 1 hours lead to 13:00. The added 1 also moves an entry
            // that is due exactly now.
            entry.fireTime += entry.repeatInterval * ((now - entry.fireTime) / entry.repeatInterval + 1);
        }
    }
    // Repeating entries lie after `now` by this point, so only those that fire once still match.
    std::erase_if(schedule, [now](const Notification& entry) { return entry.fireTime <= now; });
    return due;
}

}  // namespace

void Notifications::edit(const std::function<void(Schedule&)>& change) {
    withSchedule([&](Schedule& schedule) {
        change(schedule);
        // Cleared first, so that an emptied schedule leaves no time behind for poll().
        nextDue_.reset();
        if (!schedule.empty()) nextDue_ = std::ranges::min(schedule, {}, &Notification::fireTime).fireTime;
    });
}

bool Notifications::schedule(const Notification& notification) {
    if (!channels_.contains(notification.channel)) {
        log::warn("The notification channel \"{}\" is not registered", notification.channel);
        return false;
    }
    edit([&](Schedule& schedule) { schedule.push_back(notification); });
    return true;
}

void Notifications::cancelAll() {
    withdrawShown();
    edit([](Schedule& schedule) { schedule.clear(); });
}

Notifications::Schedule Notifications::scheduled() {
    Schedule copy;
    withSchedule([&](Schedule& schedule) { copy = schedule; });
    return copy;
}

bool Notifications::deliverDue(LocalTime now) {
    // Claim first and show afterwards: two processes never both show one, and neither waits on the other's
    // slow desktop.
    Schedule before, after, due;
    edit([&](Schedule& schedule) {
        before = schedule;
        due = takeDue(schedule, now);
        after = schedule;
    });

    for (Notification& entry : due) {
        entry.text = stripTags(entry.text);
        if (show(entry)) continue;
        withSchedule([&](Schedule& schedule) {
            // Puts the claimed entries back only if nobody has changed the schedule since, or
            // their change would be lost. Going past edit() leaves nextDue_ alone, so poll() does
            // not try again every frame.
            if (schedule == after) schedule = before;
        });
        return false;
    }
    return true;
}

void Notifications::poll(LocalTime now) {
    // nextDue_ is empty until an edit() in this run has found an entry.
    if (nextDue_ && *nextDue_ <= now) deliverDue(now);
}

std::string stripTags(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "<" opens a tag only if the next bracket is ">" and a letter or "/" follows it:
        // "<u>Hi</u> 1 < 2" becomes "Hi 1 < 2".
        const size_t end = text[i] == '<' ? text.find_first_of("<>", i + 1) : text.npos;
        const bool isTag = end != text.npos && text[end] == '>' &&
                           (text[i + 1] == '/' || std::isalpha(static_cast<unsigned char>(text[i + 1])));
        if (isTag) {
            i = end;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace hm
