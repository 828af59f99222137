/*
 * Plays the game and the separate timer process side by side over one data folder. The game
 * schedules through its services, and the timer reads the same stored schedule and delivers what
 * is due at the time it is given. Moving the recorded clock and running frames shows which of the
 * two presents a notification.
 */
#include "platform/services/notifications.h"

#include <gmock/gmock.h>

#include "platform/desktop/stored_notifications.h"
#include "tests/support/test_services.h"

namespace hm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// The process that a timer starts: it shares nothing with the game but the data folder.
struct TimerProcess : desktop::StoredNotifications {
    using StoredNotifications::StoredNotifications;

    // The result decides what becomes of the notification: after false it stays due and is offered
    // again at the next delivery.
    bool show(const Notification& notification) override {
        if (desktopIsUp) shown.push_back(notification.text);
        return desktopIsUp;
    }
    void withdrawShown() override {}

    bool desktopIsUp = true;
    std::vector<std::string> shown;
};

struct NotificationsTest : Test {
    NotificationsTest() {
        notifications().registerChannel({.id = "daily"});
        // The tags must go before the text is shown, but "< 2 >" is no tag and must stay.
        notifications().schedule({.title = "Hallowmere",
                                  .text = "Be <u><color=#fff>still</color></u>: 1 < 2 > 0",
                                  .channel = "daily",
                                  .fireTime = start + 24h,
                                  .repeatInterval = 24h});
        // Drops whatever the setup recorded, so that the tests see their own events alone.
        run.recording.events.take();
    }

    test::TestServices run;
    // A copy, because tests move the clock. It and the timer depend on run, which must stay
    // declared before them.
    const LocalTime start = run.recording.now;
    TimerProcess timer{run.folder.path()};
};

TEST_F(NotificationsTest, ADueOneIsShownOnceHoweverManyDaysWereMissed) {
    timer.deliverDue(start + 24h - 1s);
    EXPECT_THAT(timer.shown, IsEmpty());

    // By 80 hours the times at 24, 48 and 72 have all passed, yet one showing settles them. The
    // next is due at 96, so neither the second delivery nor the game's frame shows anything.
    run.recording.now = start + 80h;
    timer.deliverDue(run.recording.now);
    timer.deliverDue(run.recording.now);
    run.runFrame();
    EXPECT_THAT(timer.shown, ElementsAre("Be still: 1 < 2 > 0"));
    EXPECT_THAT(run.recording.events.all(), IsEmpty());

    run.recording.now = start + 96h;
    run.runFrame();
    EXPECT_THAT(run.recording.events.names("notification"), ElementsAre("Hallowmere"));
}

TEST_F(NotificationsTest, OneThatCouldNotBeShownStaysDue) {
    timer.desktopIsUp = false;
    EXPECT_FALSE(timer.deliverDue(start + 25h));
    timer.desktopIsUp = true;
    EXPECT_TRUE(timer.deliverDue(start + 26h));
    EXPECT_THAT(timer.shown, SizeIs(1));
}

TEST_F(NotificationsTest, ACancelledOrDamagedScheduleIsEmpty) {
    notifications().cancelAll();
    // The timer sees the game's cancellation through the shared folder, with no other word between
    // them.
    EXPECT_THAT(timer.scheduled(), IsEmpty());
    // A text cut off, an entry with wrong fields and a value that is no list all count as an empty
    // schedule, not as an error.
    for (const char* damaged : {"[{\"title\"", "[{\"fireTime\": 7}]", "12"}) {
        run.folder.write("notifications.json", damaged);
        EXPECT_THAT(timer.scheduled(), IsEmpty()) << damaged;
    }
}

}  // namespace
}  // namespace hm
