// The small services through which the desktop stands in for a phone.
#include <gmock/gmock.h>

#include "platform/desktop/analytics_file.h"
#include "platform/services/links.h"
#include "tests/support/test_services.h"

namespace hm {
namespace {

using namespace testing;

TEST(Links, OnlyWebPagesAndTheConfiguredStoreAreOpened) {
    test::TestServices run({.hosts = {.store = "https://store.example"}});
    links().open("https://site.example/privacy/");
    // A market link is rewritten onto the configured store's web address, with its query, escapes
    // included, carried over unchanged.
    links().open("market://details?id=org.app&referrer=a%3Db");
    links().open(storePage("org.other", "&referrer=x"));
    EXPECT_THAT(run.recording.events.names("link"),
                ElementsAre("https://site.example/privacy/",
                            "https://store.example/store/apps/details?id=org.app&referrer=a%3Db",
                            "https://store.example/store/apps/details?id=org.other&referrer=x"));

    // Without a configured store a market link has nowhere to go and is refused like the rest. The
    // restart makes the services take up the new configuration.
    run.config = {};
    run.restart();
    for (const char* link : {"", "/privacy/", "market://details?id=org.app", "file://localhost/etc/passwd",
                             "javascript:alert(1)", "--help"}) {
        // Emptied for each link, so that exactly one message to the player is expected per
        // refusal.
        run.recording.events.take();
        EXPECT_FALSE(links().open(link)) << link;
        EXPECT_THAT(run.recording.events.all(), ElementsAre(Field(&harness::Event::kind, "toast"))) << link;
    }
}

TEST(Activity, APermissionRequestGetsTheConfiguredAnswerOnTheNextFrame) {
    for (const auto& [answer, expected] : {std::pair{PermissionAnswer::Allow, "OnAllow"},
                                           {PermissionAnswer::Deny, "OnDeny"},
                                           {PermissionAnswer::DenyForGood, "OnDenyAndNeverAskAgain"}}) {
        test::TestServices run({.device = {.permissionAnswer = answer}});
        std::string heard;
        // The answer comes through the callback, whose first argument is the name of the outcome.
        // It must not come inside call() itself, as the empty string below proves, so callers may
        // finish their own setup first.
        activity().call(
            {.method = "requestPermission", .arguments = {"camera"}, .callback = [&](auto method, auto&) {
                 heard = method;
                 return ActivityValue();
             }});
        EXPECT_EQ(heard, "");
        run.runFrame();
        EXPECT_EQ(heard, expected);
        // The answer is remembered: a later query is true after Allow and false after either kind
        // of denial.
        EXPECT_EQ(activity().call({.method = "hasPermission", .arguments = {"camera"}}),
                  ActivityValue(answer == PermissionAnswer::Allow));
    }
}

TEST(Analytics, TheFileStaysUnderItsCapAndNeverHoldsTheKey) {
    constexpr size_t kCap = 1000;
    test::TestServices run;
    desktop::AnalyticsFile sink(run.folder / "events", kCap);
    sink.start({.apiKey = "SECRETKEY"});
    EXPECT_THAT(run.folder.read("events"), AllOf(HasSubstr("started"), Not(HasSubstr("SECRETKEY"))));

    // A hundred events of at least 16 bytes each cannot fit in 1000, so the file must roll over.
    // The name holds an invalid UTF-8 byte and a line break, which logging must survive.
    for (int level = 1; level <= 100; ++level)
        sink.logEvent("Solved \xff\n", {{"Level No", std::to_string(level)}});
    // The newest event is in the current file and earlier ones move to "events.old". Each file
    // keeps to the cap by itself, so together they take at most 2000 bytes.
    EXPECT_THAT(run.folder.read("events"), AllOf(HasSubstr(R"({"Level No":"100"})"), SizeIs(Le(kCap))));
    EXPECT_THAT(run.folder.read("events.old"), SizeIs(AllOf(Gt(0u), Le(kCap))));
}

TEST(WallClock, ReadsBackOnlyDatesThatExist) {
    const LocalTime time = parseLocalTime("2024-02-29T23:05:07").value();
    // The count treats the local time as if it were UTC, with no time zone applied.
    EXPECT_EQ(secondsSince1970(time), 1709247907);
    // An hour past 23:05:07 on a leap day crosses into 1 March, so day and month must both carry.
    EXPECT_EQ(toDateTime(time + std::chrono::hours(1)), DateTime(2024, 3, 1, 0, 5, 7));
    // A day, month or hour out of range is refused, not carried over into the next, and so is a
    // space in place of the T.
    for (const char* text : {"", "2025-02-29T00:00:00", "2025-13-01T00:00:00", "2025-01-01T24:00:00",
                             "2025-01-01 00:00:00", "20x5-01-01T00:00:00"}) {
        EXPECT_FALSE(parseLocalTime(text)) << text;
    }
}

}  // namespace
}  // namespace hm
