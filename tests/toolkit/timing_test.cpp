/*
 * Checks how timers, saved action times, clock labels, toasts and music behave as time passes.
 * Time moves in two ways: stage.wait and textsOver run frames one after another, while
 * stage.recording.advanceClock jumps the clock. Saved times are tested with jumps and restarts,
 * on-screen countdowns by collecting the texts they show frame by frame.
 */
#include "platform/services/settings.h"
#include "tests/stage/test_stage.h"
#include "theme/type.h"
#include "toolkit/audio/music.h"
#include "toolkit/extensions/label_extension.h"
#include "toolkit/timers/clock_labels.h"
#include "toolkit/timers/timed_actions.h"
#include "toolkit/timers/timer.h"
#include "toolkit/utils/action_times.h"
#include "toolkit/widgets/toast.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so no timer or label carries over between tests.
class Timing : public testing::Test {
protected:
    template <class T>
    T& onLabel() {
        return theme::label(stage.canvas(), "Label", "", theme::bold(30)).node().add<T>();
    }

    // Each different text that the object shows over that long; "" while it is hidden.
    std::vector<std::string> textsOver(double seconds, std::string_view name) {
        std::vector<std::string> texts;
        // The text is read before the frame runs, so the first entry is the state at the moment of
        // the call.
        for (double time = 0; time < seconds; time += Stage::kFrame, stage.frame()) {
            const std::string text = isShown(name) ? textOf(name) : "";
            // Compared with the last entry only, so a text that comes back after another one is
            // listed again.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        return texts;
    }

    TestStage stage;
};

TEST_F(Timing, ATaskWaitsForALaterFrameAndDiesWithItsOwner) {
    std::string ran;
    auto& kept = stage.canvas().add<Behaviour>();
    auto& hidden = stage.canvas().addChild("Hidden").add<Behaviour>();
    // Even a delay of 0 waits for a frame, which is why nothing has run at the check below.
    Timer::Schedule(kept, 0, [&] { ran += "soon "; });
    Timer::Schedule(kept, 1, [&] { ran += "later "; });
    Timer::Schedule(hidden, 0.5f, [&] { ran += "never "; });
    EXPECT_EQ(ran, "");
    // Switching the owner off drops its task for good. It is on again well before 0.5 seconds are
    // up, and still the task does not run.
    hidden.node().setActive(false).setActive(true);
    stage.wait(0.9);
    EXPECT_EQ(ran, "soon ");
    stage.wait(0.2);
    EXPECT_EQ(ran, "soon later ");
}

TEST_F(Timing, AnActionBecomesAvailableAfterWholeSeconds) {
    EXPECT_TRUE(CUtils::IsActionAvailable("gift", 60, true));
    EXPECT_FALSE(settings().has("gift_time"));
    EXPECT_EQ(CUtils::GetActionDeltaTime("gift"), 0);

    // With no time stored, the last argument decides the answer. Passing false also stores the
    // present moment, from which the 60 seconds count: 59.9 is too early, 60.1 is enough.
    EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, false));
    stage.recording.advanceClock(59.9);
    EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, true));
    stage.recording.advanceClock(0.2);
    EXPECT_TRUE(CUtils::IsActionAvailable("gift", 60, false));
    // A clock set back makes the elapsed time negative, which counts as not yet available.
    stage.recording.advanceClock(-1000);
    EXPECT_FALSE(CUtils::IsActionAvailable("gift", 60, true));

    CUtils::SetActionTime("gift", 12.5);
    EXPECT_EQ(settings().getString("gift_time", ""), "12.5");
    for (const char* unreadable : {"12,5", "nan", "inf", ""}) {
        settings().setString("gift_time", unreadable);
        EXPECT_EQ(CUtils::GetActionTime("gift"), 0) << unreadable;
    }
}

TEST_F(Timing, RepeatingAndDailyActionsKeepTheirRhythmAcrossRuns) {
    // One run of the game: moves the clock, restarts, adds both actions anew and reports what
    // fires in the first frame.
    const auto openAfter = [&](double seconds) {
        stage.recording.advanceClock(seconds);
        stage.restart();
        std::string reached;
        auto& repeating = stage.canvas().add<RepeatingAction>();
        repeating.repeatRateSeconds = 60;
        repeating.inTimeSeconds = 10;
        repeating.onActionReached.connect([&] { reached += "R"; });
        stage.canvas().add<DayAction>().onActionReached.connect([&] { reached += "D"; });
        stage.frame();
        return reached;
    };
    EXPECT_EQ(openAfter(0), "D");
    EXPECT_EQ(openAfter(9), "");
    EXPECT_EQ(openAfter(1), "R");
    EXPECT_EQ(openAfter(59), "");
    // Hundreds of 60-second periods have passed, yet the repeating action fires once, not once for
    // each period missed. The day has changed too, so the daily one joins it.
    EXPECT_EQ(openAfter(16 * 3600), "RD");
}

TEST_F(Timing, AClockCountsDownToItsActionAtOneSpeed) {
    auto& clock = onLabel<ClockText>();
    // 90000 seconds are 25 hours; the label leaves out the full day and shows 01:00:00.
    clock.duration = 90000;
    clock.availableFirstTime = false;
    clock.contentWhenComplete = "Ready";
    clock.UpdateTimeClockText();
    EXPECT_EQ(textOf("Label"), "01:00:00");

    stage.recording.advanceClock(89998);
    clock.ShowClockText();
    // The second call must not start a second countdown beside the first, or the two seconds left
    // would run out too fast.
    clock.ShowClockText();
    EXPECT_THAT(textsOver(1.9, "Label"), ElementsAre("00:00:02", "00:00:01"));
    stage.wait(0.2);
    EXPECT_EQ(textOf("Label"), "Ready");
}

TEST_F(Timing, ACountdownCompletesASecondAfterShowingZero) {
    int completed = 0;
    auto& timer = onLabel<TimerText>();
    timer.countUp = false;
    timer.onCountDownComplete = [&] { ++completed; };
    timer.SetTime(-5);
    EXPECT_EQ(textOf("Label"), "00:00");

    timer.SetTime(2);
    timer.Run();
    timer.Stop();
    timer.Run();
    // Two seconds show as 00:02, 00:01 and 00:00, each for a second, so completion comes at 3
    // seconds and not when zero appears.
    EXPECT_THAT(textsOver(2.9, "Label"), ElementsAre("00:02", "00:01", "00:00"));
    EXPECT_EQ(completed, 0);
    stage.wait(2);
    EXPECT_EQ(completed, 1);

    // 3700 seconds are 1 hour, 1 minute and 40 seconds. Without showHour the hour is dropped, not
    // folded into the minutes.
    timer.AddTime(3700);
    EXPECT_EQ(textOf("Label"), "01:40");
    timer.showHour = true;
    timer.AddTime(0);
    EXPECT_EQ(textOf("Label"), "01:01:40");
    CExtension::SetTimeText(*timer.node().get<Text>(), "Next in ", 3700);
    EXPECT_EQ(textOf("Label"), "Next in 01:40");
}

TEST_F(Timing, ToastsTakeTurnsAndStaleOnesAreDropped) {
    Toast& toast = addToast(stage.canvas());
    for (const char* message : {"one", "two", "three"}) toast.ShowMessage(message, 2);
    // The other two have waited behind the first for its 2 seconds and are dropped, so the rest of
    // the 6 seconds stays empty.
    EXPECT_THAT(textsOver(6, "Message"), ElementsAre("one", ""));

    toast.ShowMessage("first", 0.5f);
    stage.wait(1);
    toast.ShowMessage("the second", 0.5f);
    stage.wait(0.2);
    // 1.2 seconds in, the label still holds the first message; the second takes over by 1.6
    // seconds.
    EXPECT_EQ(textOf("Message"), "first");
    stage.wait(0.4);
    EXPECT_EQ(textOf("Message"), "the second");
    EXPECT_EQ(toast.node().alpha, 1);
    EXPECT_FLOAT_EQ(object("Background").size().x, object("Message").get<Text>()->preferredWidth() + 30);
}

TEST_F(Timing, MusicFadesBeforeItStartsAndChangesAtMostOnceAMinute) {
    auto& music = stage.canvas().add<Music>();
    stage.wait(0.3);
    EXPECT_LT(audio().music().volume, 0.5f);
    EXPECT_FALSE(music.audioSource.isPlaying());
    stage.wait(0.4);
    EXPECT_TRUE(music.audioSource.isPlaying());
    EXPECT_EQ(audio().music().volume, 1);

    music.SetEnabled(false, true);
    EXPECT_FALSE(music.audioSource.isPlaying());
    music.SetEnabled(true);
    // Enabling the music again does not start it by itself. The first ChangeMusic comes about 32
    // seconds after the test began and is ignored; the second, at about 64 seconds, is past the
    // minute and starts it.
    for (const bool changes : {false, true}) {
        stage.wait(31);
        music.ChangeMusic();
        stage.wait(1);
        EXPECT_EQ(music.audioSource.isPlaying(), changes);
    }
}

}  // namespace

}  // namespace hm::test
