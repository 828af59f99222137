/*
 * Puts the toolkit's button components on a bare canvas, taps them as a player would, and checks
 * what follows: links opened, dialogs shown, scenes changed, settings stored, looks altered. The
 * fixture owns the stage and two extra scenes to go to. Most tests attach a component to a button
 * called "Press" and then call press(), which also gives the stage time to react.
 */
#include "platform/services/settings.h"
#include "tests/stage/test_stage.h"
#include "theme/widgets.h"
#include "toolkit/audio/music.h"
#include "toolkit/buttons/button_widgets.h"
#include "toolkit/buttons/switches.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/dialogs/dialog_frame.h"
#include "toolkit/dialogs/stock_dialogs.h"
#include "toolkit/utils/stored_flags.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

class Buttons : public testing::Test {
protected:
    // The stage is a member, so it is already up, with its empty scene loaded, when these two are
    // added.
    Buttons() {
        scenes().add({"Latticor_1", [](Scene&) {}});
        scenes().add({"Other", [](Scene&) {}});
    }

    // Each covers the one before it.
    Button& button(std::string name) { return theme::mainButton(stage.canvas(), name, name); }

    template <class T, class... Args>
    T& buttonWith(Args... args) {
        // Every call makes a new button with the same name. As the newest covers the others, a
        // test can add several in turn and press() reaches the latest.
        return button("Press").node().add<T>(args...);
    }

    void press(std::string_view name = "Press") {
        // A frame first, so that a component added just now is part of the scene before the tap.
        // The half second afterwards leaves room for a dialog or a scene change.
        stage.frame();
        stage.tap(name);
        stage.wait(0.5);
    }

    TestStage stage{{.config = {.hosts = {.store = "https://store.test"},
                                .social = {.pagePrefix = "https://social.test/page/"}},
                     .screen = {720, 1280}}};
};

TEST_F(Buttons, PagesOutsideTheGameAreOpenedAndRemembered) {
    stage.canvas().add<ConfigController>(GameConfig{.androidPackageID = "org.game"});
    buttonWith<ButtonRate>();
    press();
    buttonWith<ButtonFacebookPage>().facebookPageID = "42";
    press();
    buttonWith<ButtonMoreGames>();
    press();
    EXPECT_THAT(
        stage.events().names("link"),
        ElementsAre("https://store.test/store/apps/details?id=org.game", "https://social.test/page/42",
                    "https://store.test/store/apps/developer?id=Hallowmere"));
    EXPECT_TRUE(CUtils::IsGameRated() && CUtils::IsLikedFbPage("42"));
}

TEST_F(Buttons, DialogsOpenByTheirKindAndMode) {
    DialogController& controller = addDialogs(stage.canvas());
    // Pause borrows the Ok template here, so that there is something to show for it.
    controller.baseDialogs[DialogType::Pause] = controller.baseDialogs[DialogType::Ok];
    auto& pause = buttonWith<ButtonPause>();
    auto& opener = buttonWith<ButtonOpenDialog>(DialogType::Settings, DialogShow::STACK);
    press();
    EXPECT_TRUE(controller.IsDialogShowing(DialogType::Settings));
    // The handlers are called directly from here on, as an open dialog now lies over the buttons.
    pause.OnButtonClick();
    EXPECT_TRUE(controller.IsDialogShowing(DialogType::Pause));
    opener.OnButtonClick();
    // Three openings leave two dialogs, so they do not simply pile up.
    EXPECT_EQ(controller.dialogs.size(), 2u);
}

TEST_F(Buttons, ScenesChangeByATapOrByAKeyWhileNoDialogIsOpen) {
    buttonWith<ButtonPlay>();
    press();
    EXPECT_EQ(sceneName(), "Latticor_1");

    // Strikes the key with a dialog open, then another key with none open, and expects to stay
    // both times; only the last strike may leave. A failed ASSERT returns from this lambda, not
    // from the whole test.
    const auto leavesBy = [&](SceneLink& link, KeyCode key, const std::function<void()>& strike) {
        link = {.sceneIndex = "Other", .useKeyCode = true, .keyCode = key};
        addDialogs(stage.canvas()).ShowDialog(DialogType::Ok);
        stage.wait(0.5);
        strike();
        ASSERT_EQ(sceneName(), "Empty");
        DialogController::instance->CloseCurrentDialog();
        stage.type("x");
        ASSERT_EQ(sceneName(), "Empty");
        strike();
        EXPECT_EQ(sceneName(), "Other");
    };
    stage.open("Empty");
    leavesBy(buttonWith<ButtonGotoScene>(), KeyCode::Escape, [&] { stage.back(); });
    // The first round ended in "Other", so the empty scene and its canvas have to be made anew.
    stage.open("Empty");
    leavesBy(stage.canvas().add<GotoScene>(), KeyCode{'n'}, [&] { stage.type("n"); });
}

TEST_F(Buttons, TheMusicSwitchShowsTheStoredChoiceAndStartsAndStopsTheTrack) {
    // Stored before Music and the switch exist, so that both begin from "off".
    settings().setInt("music_enabled", 0);
    const auto& music = stage.canvas().add<Music>();
    const auto& toggle = addSwitch<ButtonMusicToggle>(stage.canvas(), "Press");
    // Each pass checks the state and then presses, so the stored value reads 0, 1, 0 across the
    // three passes.
    for (const bool on : {false, true, false}) {
        stage.wait(1);
        EXPECT_EQ(toggle.IsOn(), on);
        EXPECT_EQ(music.audioSource.isPlaying(), on);
        EXPECT_EQ(settings().getInt("music_enabled", -1), on);
        press();
    }
}

TEST_F(Buttons, AnInactiveOneChangesItsLookAndTakesNoTaps) {
    int taps = 0;
    auto& look = button("Press").onClick([&] { ++taps; }).node().add<CButton>();
    const Text& label = *look.node().getBelow<Text>();
    const Color plain = label.color;
    look.button = look.node().get<Button>();
    look.buttonText = label.node();
    look.images = {look.node().get<Image>()};
    look.activeSprites = {Sprite("BG/Bg_1")};
    look.inactiveSprites = {Sprite("BG/Bg_2")};
    look.inActiveTextColor = theme::kRose;

    // Only the inactive colour is set so far, so the picture changes while the label keeps its
    // colour.
    look.SetActiveSprite(false);
    press();
    EXPECT_EQ(look.images[0]->sprite.path(), "BG/Bg_2");
    EXPECT_EQ(label.color, plain) << "one colour alone is not used";

    look.activeTextColor = theme::kTeal;
    look.SetActiveSprite(true);
    press();
    EXPECT_EQ(label.color, theme::kTeal);
    // Two presses but one tap counted: the first came while the button was inactive.
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, APairTakesTurnsUnderTheFinger) {
    auto& pair = stage.canvas().add<ToggleButton>();
    pair.on = button("On").onClick(pair, &ToggleButton::Toggle);
    pair.off = button("Off").onClick(pair, &ToggleButton::Toggle);
    pair.SetIsOn(true);
    // Tapping the shown half hides it and brings up the other, so the second press has to aim at
    // "Off".
    press("On");
    EXPECT_FALSE(pair.IsOn() || isShown("On"));
    press("Off");
    EXPECT_FALSE(isShown("Off"));
    EXPECT_EQ(object("On").squeeze, 1) << "it went while it was still pressed down";
}

TEST_F(Buttons, AShakeComesAfterItsDelayAndThenAtItsRate) {
    int shakes = 0;
    auto& shake = buttonWith<ButtonShake>();
    shake.inTimeSeconds = 0.5f;
    shake.repeatRateSeconds = 2;
    shake.anim = shake.node()
                     .add<Animator>()
                     .state("Still")
                     .state("Shaking", {.length = 0.2f, .next = "Still", .events = {{0, [&] { ++shakes; }}}})
                     .onTrigger("shake", "Shaking");
    // Shakes fall due at 0.5, 2.5 and 4.5 seconds. After 0.4 there is none, and after 4.4 there
    // are two, with the third just ahead.
    stage.wait(0.4);
    EXPECT_EQ(shakes, 0);
    stage.wait(4);
    EXPECT_EQ(shakes, 2);
}

struct CountedRatePrompt : ShowRateDialog {
    // Counts in place of the base class's own response, so no dialog is needed to see that the
    // moment came.
    void onDue() override { ++times; }
    int times = 0;
};

TEST_F(Buttons, TheMomentToAskForARatingComesOnlyUntilTheGameIsRated) {
    auto& prompt = buttonWith<CountedRatePrompt>();
    prompt.node().get<Button>()->onClick(prompt, &ShowRateDialog::Show);
    press();
    // Rated between the two presses, so the second must not reach onDue.
    CUtils::SetRateGame();
    press();
    EXPECT_EQ(prompt.times, 1);
}

}  // namespace
}  // namespace hm::test
