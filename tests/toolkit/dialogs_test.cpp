/*
 * Exercises the dialog controller and the stock dialogs on a canvas with a dimming overlay. Tests
 * open dialogs by type and mode, let the animations finish, and compare what is visible under
 * "DialogRoot" with what the controller believes is showing. The two can differ for a while, since
 * a closing dialog stops counting as showing before its object is gone. Later tests cover the Back
 * key, answers given through buttons, stored choices and a scene reload behind the fader.
 */
#include "platform/services/settings.h"
#include "platform/ui/input.h"
#include "tests/stage/test_stage.h"
#include "toolkit/audio/sfx_sound.h"
#include "toolkit/buttons/my_button.h"
#include "toolkit/control/screen_fader.h"
#include "toolkit/dialogs/dialog_frame.h"
#include "toolkit/dialogs/dialog_templates.h"
#include "toolkit/dialogs/stock_dialogs.h"

namespace hm::test {
namespace {

using enum DialogShow;
using enum DialogType;
using testing::ElementsAre;

class Dialogs : public testing::Test {
protected:
    Dialogs() {
        // The help dialog is built from the pages given here, so its template is registered by the
        // test.
        controller.baseDialogs[HowtoPlay] =
            tabDialog("Help", {{"Swipe", "Join the letters."}, {"Hints", "Ask for one."}});
        stage.frame();
    }

    // The result is a Ref, which turns false once the dialog is destroyed; tests use that to see
    // when it has really gone.
    Ref<Dialog> open(DialogType type, DialogShow mode = REPLACE_CURRENT) {
        controller.ShowDialog(type, mode);
        settle();
        return controller.current;
    }

    // Long enough for a dialog to finish coming in or going out.
    void settle() { stage.wait(0.5); }
    bool dimmed() const { return object("DialogOverlay").get<Image>()->enabled(); }

    std::vector<DialogType> seen() const {
        std::vector<DialogType> types;
        // Follows the order of the children, so a dialog shown over another comes after it. One
        // that was stacked away is inactive and is left out, though it still exists.
        for (const Node* node : object("DialogRoot").children())
            if (node->isActive()) types.push_back(node->get<Dialog>()->dialogType);
        return types;
    }

    TestStage stage{{.config = {.hosts = {.store = "https://store.test"}}, .screen = {720, 1280}}};
    // Must stay below the stage, because members are made in order and this one needs its canvas.
    DialogController& controller = addDialogs(stage.canvas());
};

TEST_F(Dialogs, TheModeDecidesWhatBecomesOfTheOneOnScreen) {
    // Settings is open when Ok is asked for. STACK hides Settings until Ok closes, OVER_CURRENT
    // leaves it in view, REPLACE_CURRENT removes it, and the first mode drops the request, so that
    // closing then removes Settings itself.
    const struct {
        DialogShow mode;
        std::vector<DialogType> seen, seenAfterClosing;
    } cases[] = {
        {DONT_SHOW_IF_OTHERS_SHOWING, {Settings}, {}},
        {REPLACE_CURRENT, {Ok}, {}},
        {STACK, {Ok}, {Settings}},
        {OVER_CURRENT, {Settings, Ok}, {Settings}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        open(Settings);
        open(Ok, c.mode);
        EXPECT_EQ(seen(), c.seen);
        EXPECT_TRUE(dimmed());

        controller.CloseCurrentDialog();
        settle();
        EXPECT_EQ(seen(), c.seenAfterClosing);
        EXPECT_EQ(dimmed(), !c.seenAfterClosing.empty());

        // Ok is no longer open in any of the cases, so this must change nothing, and above all
        // must not close Settings.
        controller.CloseDialog(Ok);
        EXPECT_EQ(controller.IsDialogShowing(Settings), !c.seenAfterClosing.empty());
        // Clears the root for the next case, and is harmless where Settings has already gone.
        controller.CloseDialog(Settings);
        settle();
        EXPECT_EQ(object("DialogRoot").childCount(), 0);
        EXPECT_FALSE(dimmed());
    }
}

TEST_F(Dialogs, ReplacingUncoversAStackedDialogBeneathTheNewOne) {
    open(Settings);
    open(Ok, STACK);
    open(RateGame, REPLACE_CURRENT);
    // Ok was hiding Settings. With Ok replaced, Settings comes back into view below the new
    // dialog.
    EXPECT_THAT(seen(), ElementsAre(Settings, RateGame));
    EXPECT_EQ(controller.dialogs.size(), 2u);
}

TEST_F(Dialogs, ClosingIsAnnouncedAtOnceAndCompletesAfterTheAnimation) {
    std::string events;
    const auto watch = [&](Dialog& dialog) {
        dialog.onDialogClosed.connect([&](Dialog&) { events += "closed "; });
        dialog.onDialogCompleteClosed.connect([&] { events += "gone "; });
    };
    const Ref<Dialog> dialog = open(Ok);
    watch(*dialog);
    dialog->Close();
    // The second call must not announce the closing again.
    dialog->Close();
    stage.frame();
    EXPECT_EQ(events, "closed ");
    // No longer counted as showing, although its object stays until the animation ends.
    EXPECT_FALSE(controller.IsDialogShowing());
    settle();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(std::exchange(events, ""), "closed gone ");

    // One that is still coming in skips the animation.
    controller.ShowDialog(Ok);
    watch(*controller.current);
    controller.CloseCurrentDialog();
    // With no animation to wait for, completion happens inside the close call, ahead of the
    // announcement, so the order is reversed.
    EXPECT_EQ(events, "gone closed ");
}

TEST_F(Dialogs, OneStackedAwayWhileComingInAndOneWithoutAnAnimatorCanStillBeClosed) {
    // A bare Dialog with no Animator, so nothing but the dialog itself can complete its closing.
    controller.baseDialogs[Pause] = [](Node& parent) -> Node& {
        return parent.addChild("Plain").add<Dialog>().node();
    };
    // No settling here: Settings must still be coming in when Pause is stacked on it.
    controller.ShowDialog(Settings);
    open(Pause, STACK)->Close();
    settle();
    EXPECT_THAT(seen(), ElementsAre(Settings));
    stage.tap("CloseBtn");
    EXPECT_FALSE(controller.IsDialogShowing());
}

TEST_F(Dialogs, BackClosesWhatIsSeenAndNothingBehindIt) {
    stage.canvas().add<FirstSceneController>();
    open(Settings);
    open(Ok, STACK);
    open(RateGame, OVER_CURRENT);
    // One Back closes both visible dialogs, RateGame and the Ok beneath it, and the hidden
    // Settings returns.
    stage.back();
    settle();
    EXPECT_THAT(seen(), ElementsAre(Settings));

    // With this off, Back must leave the dialog alone.
    controller.current->enableEscape = false;
    stage.frame();
    stage.back();
    ASSERT_TRUE(controller.IsDialogShowing(Settings));

    controller.current->enableEscape = true;
    stage.frame();
    stage.back();
    EXPECT_FALSE(dimmed());
    // The Back that closed the last dialog must not also quit; only the next one, with nothing
    // open, does.
    EXPECT_THAT(stage.events().names("quit"), testing::IsEmpty());
    stage.back();
    EXPECT_THAT(stage.events().names("quit"), ElementsAre("quit"));
}

TEST_F(Dialogs, OneThatClosesBeneathAnotherIsNeverBroughtBack) {
    // The one on top closes once the other has gone, or while it is still animating out.
    for (const bool goneFirst : {true, false}) {
        SCOPED_TRACE(goneFirst);
        open(Settings);
        // Ok ignores Back, so the key closes Settings underneath and leaves Ok on top.
        open(Ok, OVER_CURRENT)->enableEscape = false;
        stage.frame();
        stage.back();
        // In the second round Settings is still animating out when Ok closes, and must not be
        // taken for a dialog to return to.
        if (goneFirst) settle();
        EXPECT_TRUE(controller.IsDialogShowing(Ok));

        controller.CloseCurrentDialog();
        EXPECT_FALSE(controller.IsDialogShowing());
        settle();
        EXPECT_THAT(controller.dialogs, testing::IsEmpty());
        EXPECT_EQ(object("DialogRoot").childCount(), 0);
        EXPECT_FALSE(dimmed());
    }
}

TEST_F(Dialogs, AnAnswerIsGivenOnceHoweverOftenItIsTapped) {
    // Sound effects are switched on so that the button's sound reaches the log and can be counted.
    settings().setString("SfxPref", "On");
    world().create("Effects").add<SFXsound>();
    const std::string message =
        "A message so long that it needs more lines than the template keeps room for.";
    int answers = 0;
    // Given while the dialog is still on screen.
    const auto answer = [&](DialogType type) {
        // The type is captured by value because the inner function is called after this one has
        // returned.
        return [&, type] {
            EXPECT_TRUE(controller.IsDialogShowing(type));
            ++answers;
        };
    };
    // YesNo replaces Settings, so nothing is left after the answer. Ok is stacked, so Settings
    // comes back; its close button counts as the answer too.
    const struct {
        std::string title, button;
        std::vector<DialogType> seenAfter;
        std::function<void()> ask;
    } cases[] = {
        {"A title",
         "Yes",
         {},
         [&] { controller.ShowYesNoDialog("A title", message, answer(YesNo), nullptr, REPLACE_CURRENT); }},
        {"", "CloseBtn", {Settings}, [&] { controller.ShowOkDialog("", message, answer(Ok), STACK); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        open(Settings);
        c.ask();
        settle();
        EXPECT_EQ(textOf("Title"), c.title);
        EXPECT_EQ(textOf("Message"), message);
        EXPECT_THAT(clippedTexts(), testing::IsEmpty());
        stage.tap(c.button);
        // The second tap lands before any settling, so neither the answer nor the sound may be
        // repeated.
        stage.tap(c.button);
        EXPECT_EQ(std::exchange(answers, 0), 1);
        EXPECT_THAT(stage.events().names("sound"), ElementsAre("back button"));
        settle();
        EXPECT_EQ(seen(), c.seenAfter);
        controller.CloseCurrentDialog();
        settle();
        // Empties the log, so that the next case counts only its own sound.
        stage.events().take();
    }
}

TEST_F(Dialogs, TheReadyMadeOnesDoTheirJobs) {
    const auto press = [&](DialogType type, std::string_view button) {
        open(type);
        EXPECT_THAT(clippedTexts(), testing::IsEmpty());
        stage.tap(button);
        settle();
    };
    press(PrivacyPolicy, "CloseBtn");
    // Closing without agreeing must store nothing, so the question stays open.
    EXPECT_FALSE(settings().has("PrivacyPolicy"));
    press(PrivacyPolicy, "Continue");
    EXPECT_EQ(settings().getString("PrivacyPolicy", ""), "Done");

    press(RateGame, "CloseBtn");
    EXPECT_FALSE(settings().has("RateUsPlayerPref"));
    press(RateGame, "Yes");
    EXPECT_EQ(settings().getString("RateUsPlayerPref", ""), "Done");
    EXPECT_THAT(stage.events().names("link"),
                ElementsAre("https://store.test/store/apps/details?id=org.hallowmere.game"));

    press(Settings, "SoundToggle");
    // The first press stores 0, so sound counts as on before anything is stored. The fallback of
    // -1 would show up if the switch wrote nothing.
    EXPECT_EQ(settings().getInt("sound_enabled", -1), 0);
    press(Settings, "SoundToggle");
    EXPECT_EQ(settings().getInt("sound_enabled", -1), 1);

    press(HowtoPlay, "Tab_2");
    EXPECT_TRUE(isShown("Page_2"));
    EXPECT_FALSE(isShown("Page_1"));

    press(QuitGame, "Yes");
    EXPECT_THAT(stage.events().names("quit"), ElementsAre("quit"));
}

TEST_F(Dialogs, ReplayAsksFirstAndThenReloadsBehindTheFader) {
    // Held across the reload, so the fader must outlive the scene that the replay throws away.
    const Image& shade = *screenFader().node().get<Image>();
    const Ref<Node> firstCanvas = stage.canvas();
    auto& replay = theme::mainButton(stage.canvas(), "Replay", "Replay").node().add<ButtonReplay>();
    replay.showConfirmDialog = replay.useScreenFader = true;

    // The first pass declines and must leave the scene as it was; the second finds the fader idle,
    // asks again and accepts.
    for (const char* answer : {"CloseBtn", "Yes"}) {
        settle();
        ASSERT_FALSE(shade.enabled());
        stage.tap("Replay");
        settle();
        EXPECT_EQ(textOf("Message"), "Do you want to replay the game ?");
        stage.tap(answer);
    }
    // At 0.35 seconds the shade already takes touches while the old scene lives; by 0.40 that
    // scene has gone behind it, and by 0.77 the shade is off again.
    stage.wait(0.35);
    EXPECT_TRUE(firstCanvas);
    EXPECT_EQ(objectAt(sightScreen(), {10, 10}), &shade.node());
    stage.wait(0.05);
    EXPECT_FALSE(firstCanvas);
    EXPECT_TRUE(shade.enabled());
    stage.wait(0.37);
    EXPECT_FALSE(shade.enabled());
    EXPECT_FALSE(isShown("Loading"));
}

}  // namespace

}  // namespace hm::test
