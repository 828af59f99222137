/*
 * Drives the word search's level map and home screen by taps, then checks the scene, node
 * positions, stored settings and events that follow. The map cases start on a board or at home and
 * work through the scene WordSearch_Levels. The home cases start from AtHome, whose press() gives
 * each tap time to take effect. takeReports() empties the event log, so each expectation on it
 * covers just what happened since the last reading.
 */
#include "platform/services/audio.h"
#include "platform/ui/canvas.h"
#include "tests/journeys/wordsearch/fixture.h"
#include "wordsearch/menus/home_fittings.h"
#include "wordsearch/menus/level_btn_placing.h"
#include "wordsearch/menus/level_controller.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Judged by the centre alone, so a node that is partly cut off still counts while its centre lies
// inside Body.
bool isInView(std::string_view name) {
    return screenBounds(object("Body")).contains(centreOf(name));
}

// Stores the agreement to the terms before the scene opens; without it the terms popup would stand
// in front of the home screen.
struct AtHome : PlayerJourney {
    explicit AtHome(StageOptions options = {}) : PlayerJourney(std::move(options)) {
        settings().setInt("TNC_PopUp", 1);
        open("WordSearch_Home");
        wait(1);
    }

    // The pause lets a slide or popup finish, since the callers compare exact positions right
    // afterwards.
    void press(std::string_view name) {
        tap(name);
        wait(0.6);
    }
};

TEST(WordSearchMap, SolvedLevelsAreReplayedAndLaterOnesLocked) {
    OnBoard game(120);
    game.back();
    game.waitForScene("WordSearch_Levels");
    EXPECT_TRUE(isInView("Btn_120"));
    EXPECT_THAT(clippedTexts(), IsEmpty());
    // One past the first unsolved level, so the tap must leave the map where it is.
    game.tap("Btn_121");
    game.wait(1);
    EXPECT_EQ(sceneName(), "WordSearch_Levels");

    game.tap("Btn_5");
    game.waitForScene("WordSearch");
    game.player.solve();
    // The list must match in full: replaying level 5 reports its completion and no other word
    // search event, and the stored place stays at 120.
    EXPECT_THAT(takeReports(game), ElementsAre("GFD_Level_Completed Level_Numbers=5"));
    EXPECT_EQ(stored("GlimfoldCurrentLevel"), 120);

    // Leaving cancels a Next that is under way.
    game.tap("NextBtn");
    game.back();
    game.wait(2);
    EXPECT_EQ(sceneName(), "WordSearch_Levels");

    game.wait(60);
    game.tap("BackBtn");
    game.waitForScene("GameSelection");
    EXPECT_TRUE(isShown("FullScreenAd"));
    // The ad has to go first, because enter() begins with a tap on the selection screen and clears
    // interruptions only after that.
    game.closeInterruptions();
    game.player.enter();
    EXPECT_EQ(game.player.level(), 120);
}

TEST(WordSearchMap, CanClearAwayWhatTheCrosswordKeeps) {
    AtHome game;
    game.open("Latticor_1");
    game.open("WordSearch_Levels");
    ASSERT_TRUE(isShown("GameMaster(Clone)") && isShown("PuzzleDatabase"));
    auto& map = *object("AllBtnsParent").getAbove<wordsearch::LevelController>();
    // The second round finds both objects already gone and must cope with that.
    for (int time = 0; time < 2; ++time) {
        map.BackToHome1();
        game.frame();
        EXPECT_FALSE(isShown("GameMaster(Clone)") || isShown("PuzzleDatabase"));
    }
}

TEST(WordSearchHome, IconsSlideWithTheGridAndStayAsideOnceItHasBeenSeen) {
    AtHome game;
    auto& placing = *wordsearch::LevelBtnPlacing::Instance;
    Node& icon = object("Body").addChild("MoreApps");
    placing.moreAppsIcons = {icon};
    // The same call gives two results: 0 before the grid has been seen, and -720 at the end, after
    // PlayBtn has shown it once.
    placing.moreAppPlacing_onBack();
    EXPECT_EQ(icon.anchoredPosition.x, 0);

    game.press("PlayBtn");
    EXPECT_EQ(icon.anchoredPosition.x, -720);
    game.press("TitleBtn");
    EXPECT_EQ(icon.anchoredPosition.x, 0);
    placing.moreAppPlacing_onBack();
    EXPECT_EQ(icon.anchoredPosition.x, -720);
}

TEST(WordSearchHome, TheAnimationSwitchGoesRoundItsAnimators) {
    AtHome game;
    auto& animationSwitch = object("Body").add<wordsearch::removeElement>();
    for (int i = 0; i < 4; ++i) {
        animationSwitch.animators.push_back(object("Body").addChild("Trial").add<Animator>().state("Idle"));
        animationSwitch.animators.back()->setEnabled(false);
    }
    // The fifth press starts again at the first animator but leaves the last one running, hence
    // "#..#" and not "#...".
    for (const char* expected : {"#...", "##..", "###.", "####", "#..#"}) {
        animationSwitch.buttonClick();
        game.frame();
        std::string running;
        for (const Animator* animator : animationSwitch.animators) running += animator->enabled() ? '#' : '.';
        EXPECT_EQ(running, expected);
    }
}

TEST(WordSearchHome, TheTitleSlidesToTheLevelsWhichLaterVisitsOpenOn) {
    AtHome game;
    EXPECT_TRUE(isInView("PlayBtn") && !isInView("1"));
    EXPECT_THAT(clippedTexts(), IsEmpty());
    const auto x = [](const char* layer) { return object(layer).anchoredPosition.x; };
    const float trees = x("trees");
    EXPECT_GT(trees, x("mountain1"));
    EXPECT_GT(x("mountain1"), x("mountain2"));

    game.press("PlayBtn");
    // The layer ends as far to the left as it began to the right.
    EXPECT_EQ(x("trees"), -trees);
    EXPECT_FLOAT_EQ(object("LevelGrid").size().y, 51 * (144 + 27));
    // Level 2 is still locked, so this press does nothing; had it opened, the report below would
    // name 2 instead of 1.
    game.press("2");
    game.press("1");
    game.waitForScene("WordSearch");
    EXPECT_THAT(takeReports(game), ElementsAre("GFD_Level_Opened_Unique Level_Numbers=1"));

    // The grid ends at tile 200, so 201 unlocked levels must bring tile 200 into view, while 90
    // brings tile 90.
    for (int unlocked : {90, 201}) {
        settings().setInt("Unlocked_Levels", unlocked);
        game.open("WordSearch_Home");
        EXPECT_TRUE(isInView(std::to_string(std::min(unlocked, 200))));
    }
    game.press("TitleBtn");
    game.press("ExitBtn");
    game.press("Exit_No");
    game.press("BackBtn");
    game.waitForScene("WordSearch_Levels");
}

TEST(WordSearchHome, OnlyAButtonNamedEasyOpensFiveLevels) {
    AtHome game;
    game.press("PlayBtn");
    // The plain name goes first because the renaming lasts. Erasing the setting each time proves
    // that the value comes from this press.
    for (const auto& [name, open] : {std::pair("CategoryBtn", 1), {"Easy", 5}}) {
        settings().erase("Unlocked_Levels");
        object("CategoryBtn").name = name;
        game.press(name);
        EXPECT_EQ(stored("Unlocked_Levels"), open);
        EXPECT_EQ(object("LevelGrid").childCount(), 200);
    }
}

TEST(WordSearchHome, TheFanStoresTheChoicesAndMutesOnlyThisGamesMusic) {
    AtHome game({.config = {.hosts = {.site = "http://127.0.0.1:1"}}});
    EXPECT_EQ(audio().music().track, "Music/WordSearch");
    for (const char* button :
         {"SettingBtn", "volume_on", "music_on", "info", "NonPersonalised", "PrivacyLink", "CloseBtn"})
        game.press(button);
    // stored() gives -1 for a missing key, so 0 shows that each choice was really written.
    for (const char* key : {"BgMusic", "SFX_Sound", "Personalised_Ads"}) EXPECT_EQ(stored(key), 0) << key;
    EXPECT_TRUE(audio().music().muted);
    EXPECT_THAT(game.events().names("link"), ElementsAre("http://127.0.0.1:1/privacy/"));

    // The fan is still open from the first press, so this one folds it and the next unfolds it
    // again.
    game.press("SettingBtn");
    EXPECT_FALSE(isShown("info"));
    game.press("SettingBtn");
    EXPECT_TRUE(isShown("info"));

    game.open("GameSelection");
    EXPECT_FALSE(audio().music().muted);
}

TEST(WordSearchHome, TheTermsMustBeAgreedToOnce) {
    AtHome game({.config = {.hosts = {.site = "http://127.0.0.1:1"}}});
    // AtHome has already stored the agreement, so it is erased and the scene opened afresh.
    settings().erase("TNC_PopUp");
    game.open("WordSearch_Home");
    game.wait(1);
    const Rect terms = screenBounds(object("Terms"));
    // Two spots within the text, the first halfway along its width and a quarter along its height.
    // Just one link opens, so the rest of the text does not act as a link.
    for (Vec2 share : {Vec2(0.5f, 0.25f), {0.25f, 0.75f}}) game.tap(terms.min + terms.size() * share);
    EXPECT_THAT(game.events().names("link"), ElementsAre("http://127.0.0.1:1/termsofservice/"));

    // The first ContinueBtn comes with the box unticked, and two toggles leave it unticked again,
    // so both attempts are refused.
    for (const char* button : {"ContinueBtn", "ToggleBtn", "ToggleBtn", "ContinueBtn"}) game.press(button);
    EXPECT_TRUE(isShown("TermsPopUp"));
    for (const char* button : {"ToggleBtn", "ContinueBtn", "TitleBtn", "ExitBtn", "Exit_Yes"})
        game.press(button);
    EXPECT_EQ(stored("TNC_PopUp"), 1);
    EXPECT_THAT(game.events().names("quit"), ElementsAre("quit"));
}

}  // namespace
}  // namespace hm::test
