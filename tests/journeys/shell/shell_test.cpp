/*
 * Plays through the parts of the game that surround the single word games: first run, home screen,
 * settings, music, game selection, scene transitions, the rating dialog and analytics. Most tests
 * start from a returning player with chosen settings, act by taps or direct calls, and read the
 * result from the screen, the settings, the audio state or the event log. Restarts within a test
 * show what is kept between runs, so the order of steps before and after them matters.
 */
#include <gmock/gmock.h>

#include "platform/services/audio.h"
#include "platform/services/device.h"
#include "platform/services/notifications.h"
#include "platform/services/resources.h"
#include "platform/services/settings.h"
#include "platform/ui/text.h"
#include "services/analytics.h"
#include "services/background_music.h"
#include "services/rate_us.h"
#include "services/transition_manager.h"
#include "shell/home_script.h"
#include "tests/journeys/journey.h"
#include "tests/support/temp_folder.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A missing key reads as "absent", which keeps it apart from one stored as an empty text.
std::string stored(std::string_view key) {
    return settings().getString(key, "absent");
}

// A returning player, on the home screen.
class AtHome : public Journey {
public:
    // The settings are written before the game starts, with the privacy mark first, so a test may
    // override even that. The closing wait lets the home screen settle before the first tap.
    explicit AtHome(Config config = {}, SettingValues values = {})
        : Journey({.config = std::move(config), .prepare = [values] {
                       settings().setString("PrivacyAgreey", "Done");
                       for (const auto& [key, value] : values) settings().set(key, value);
                   }}) {
        wait(1);
    }
};

TEST(FirstRun, HoldsThePlayerUntilThePanelIsAcceptedAndThenNeverAgain) {
    Journey game;
    // With the panel open this tap must do nothing, as the scene check after the wait shows.
    game.tap("PlayButton");
    game.wait(1);
    EXPECT_EQ(sceneName(), "HomeScene");
    game.tap("PrivacyAccept");
    // Accepting without the toggle is stored as "NotDone", so the panel returns after the restart.
    // Only with the toggle set does Accept let the player through for good.
    EXPECT_EQ(stored("PrivacyAgreey"), "NotDone");

    game.restart();
    game.wait(1);
    EXPECT_FALSE(isShown("PrivacyLink"));
    game.tap("PrivacyToggle");
    game.tap("PrivacyAccept");
    game.tap("PlayButton");
    game.waitForScene("GameSelection");

    game.restart();
    game.wait(1);
    EXPECT_FALSE(isShown("PrivacyPanel"));
    game.tap("PlayButton");
    game.waitForScene("GameSelection");
}

TEST(FirstRun, WritesOnlyTheDefaultsThatAreAbsent) {
    // The three stored values test what is kept. "3_1" and "Off" stay, but the lower-case "off"
    // gives way to "On", so the spelling of a switch matters.
    AtHome game({}, {{"LevelCompletString", "3_1"}, {"SfxPref", "off"}, {"MusicPref", "Off"}});
    const SettingValues expected{{"LevelCompletString", "3_1"},
                                 {"PathUnlockCount", 20},
                                 {"InterstitialAdCounter", 1},
                                 {"RateUsCounter", 0},
                                 {"RateUsPlayerPref", "NotRate"},
                                 {"FeedbackPlayerPref", "no"},
                                 {"EmailRegistration", "no"},
                                 {"FeedbackCounter", 0},
                                 {"HintCount", 5},
                                 {"RandomModeCompleteLevel", 1},
                                 {"GlimfoldCurrentLevel", 1},
                                 {"QTN_LevelsCompleted", "0_0_0_0_0_0"},
                                 {"AdvetisementStatus", "personalized"},
                                 {"Selected_BgMusic", 1},
                                 {"SfxPref", "On"},
                                 {"MusicPref", "Off"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(settings().get(key), value) << key;
    // Both patterns describe 38 entries, one for each category: 4 and 34 in the first, 8 and 30 in
    // the second.
    EXPECT_THAT(stored("RewardAdsVideo"), testing::MatchesRegex("(0_){4}(1_){33}1"));
    EXPECT_THAT(stored("TotalLevelsInCat"), testing::MatchesRegex("(100_){8}(50_){29}50"));
    EXPECT_THAT(stored("LocalNotification"), testing::StartsWith("____ "));
}

TEST(Home, ReopeningKeepsOneOfEachServiceAndMovesTheReminder) {
    AtHome game;
    // These counts are taken before leaving, so a service that was created again on the way back
    // would show as an extra root or a new start of the music.
    const size_t roots = world().roots().size();
    const int musicStarts = audio().music().starts;
    game.reachGameSelection();
    settings().setString("LocalNotification", "A later verse");
    // The clock moves on an hour so that an old reminder can be told from a new one. One still due
    // 24 hours after the first launch would now be only 23 hours away and fail the check of its
    // time below.
    game.recording.advanceClock(3600);
    game.tap("BackBtn");
    game.waitForScene("HomeScene");

    // The button on the screen leads home without the intro, while the back key at the end of this
    // test leads home with it.
    EXPECT_FALSE(isShown("FirstScreen"));
    EXPECT_EQ(world().roots().size(), roots);
    EXPECT_EQ(audio().music().starts, musicStarts);
    const auto reminders = notifications().scheduled();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].text, "A later verse");
    EXPECT_GT(reminders[0].fireTime, game.recording.now + std::chrono::minutes(24 * 60 - 1));
    // The reminder names its icon as a resource, so a wrong name would show up here.
    EXPECT_TRUE(resources().exists(reminders[0].largeIcon));

    game.reachGameSelection();
    game.back();
    game.waitForScene("HomeScene");
    EXPECT_TRUE(isShown("FirstScreen"));
}

TEST(Home, LeavingGoesThroughTheExitAdAndThePopup) {
    // The store address and the exit app are both given so that the popup's button has somewhere
    // to lead.
    AtHome game({.hosts = {.store = "https://store.test"}, .store = {.exitApps = {"org.other"}}});
    game.back();
    EXPECT_TRUE(game.closeInterruptions());
    game.tap("MoreApp");
    EXPECT_THAT(
        game.events().names("link"),
        ElementsAre(testing::StartsWith("https://store.test/store/apps/details?id=org.other&referrer=")));
    game.tap("ExitNo");
    EXPECT_FALSE(isShown("ExitPopUP"));
    // Answering no must close the popup without quitting. The second round goes through the ad
    // again and ends in exactly one quit.
    EXPECT_THAT(game.events().ofKind("quit"), IsEmpty());

    game.tap("BackBtn");
    EXPECT_TRUE(game.closeInterruptions());
    game.tap("ExitYes");
    EXPECT_EQ(game.events().ofKind("quit").size(), 1u);
}

TEST(Home, DirectLaunchersOpenTheirGames) {
    AtHome game({}, {{"unlocked_level", 250}});
    // The order counts: the first launch of CategoryMode goes straight into play, and the same
    // call afterwards opens the list of categories. The lambdas capture nothing, which is what
    // lets them be stored as plain function pointers.
    const std::pair<void (*)(HomeScript&), const char*> launchers[] = {
        {[](HomeScript& home) { home.GoToScene("CategoryMode"); }, "MainGamePlay"},
        {[](HomeScript& home) { home.GoToScene("CategoryMode"); }, "Cat_selection"},
        {[](HomeScript& home) { home.GoToScene("RandomMode"); }, "MainGamePlay"},
        {[](HomeScript& home) { home.LoadGlimfold(); }, "WordSearch"},
        {[](HomeScript& home) { home.LoadStrandory(); }, "Gameplay_Scene"},
        {[](HomeScript& home) { home.LoadCrossword(); }, "Latticor_1"}};
    for (const auto& [launch, scene] : launchers) {
        game.open("HomeScene");
        // The instance is looked up after the scene is opened, so that the call goes to the home
        // screen now in place.
        launch(*HomeScript::instance_home);
        game.waitForScene(scene);
    }
    // The stored level of 250 is held to 200 for play.
    EXPECT_EQ(settings().getInt("current_level", 0), 200);
}

TEST(Settings, TakeEffectAtOnceAndSurviveARestart) {
    // Track 9 is not one of the choices, and the first track plays in its place.
    AtHome game({}, {{"Selected_BgMusic", 9}});
    EXPECT_EQ(audio().music().track, "Music/Shell_1");
    game.tap("SettingsBtn");
    game.wait(0.5);
    game.events().take();
    for (const char* button : {"SfxOff", "MusicOff", "Track_3", "NonPersonalizedAdBtn", "CloseBtn"})
        game.tap(button);
    EXPECT_FALSE(isShown("SettingsPanel"));

    // The restart is part of the loop's step, so the first pass checks the immediate effect and
    // the second checks what was read back from the settings.
    for (int run = 0; run < 2; ++run, game.restart()) {
        EXPECT_EQ(audio().music().track, "Music/Shell_3");
        EXPECT_TRUE(audio().music().muted);
        EXPECT_EQ(stored("AdvetisementStatus"), "nonpersonalized");
    }
    game.wait(1);
    game.tap("SettingsBtn");
    EXPECT_THAT(game.events().names("sound"), IsEmpty());
    game.tap("SfxOn");
    // The tap that turns the effects on is already heard itself.
    EXPECT_THAT(game.events().names("sound"), ElementsAre("back button"));
    game.tap("MusicOn");
    EXPECT_FALSE(audio().music().muted);
}

TEST(Music, AGameHasTheChannelOnlyWhileItsScreensAreOpen) {
    AtHome game;
    // This scene exists only for the test. Its music has its own on/off key, "Own", apart from the
    // setting for the rest of the game.
    scenes().add(
        {"Tuneful", [](Scene& scene) { scene.add("Music").add<GameMusic>("Music/Sentence", "Own"); }});
    game.open("Tuneful");
    const int starts = audio().music().starts;
    settings().setInt("Own", 0);
    game.open("Tuneful");
    EXPECT_EQ(audio().music().track, "Music/Sentence");
    // Opening the scene a second time must let the track run on rather than start it again, while
    // the new value of "Own" mutes it.
    EXPECT_EQ(audio().music().starts, starts);
    EXPECT_TRUE(audio().music().muted);

    game.open("GameSelection");
    EXPECT_EQ(audio().music().track, "Music/Shell_1");
    // "Own" is still 0 here, so the mute must belong to that scene's music and not stay on the
    // channel.
    EXPECT_FALSE(audio().music().muted);
}

TEST(GameSelection, ShowsEachGamesProgressWhateverIsStored) {
    // The lambda reads the labels anew at each call, as every opening of the scene may change
    // them.
    const auto texts = [] {
        return std::vector{textOf("Cat_Completed"), textOf("Path_Completed"), textOf("Crossword_Completed"),
                           textOf("Glimfold_Completed"), textOf("Strandory_Completed")};
    };
    PlayerJourney game;
    EXPECT_THAT(texts(), ElementsAre("0/38", "0/1600", "0/201", "0/200", "0/120"));

    // Two of the three categories have all 100 levels done, which gives 2. The path and Glimfold
    // store the level to play next, so 413 shows as 412 and 201 as 200. The crossword shows its
    // 201 unchanged. The sentence parts add up to 19 + 0 + 3 + 0 + 1 = 23, with "x" counted as
    // nothing.
    settings().setString("LevelCompletString", "100_99_100");
    settings().setInt("RandomModeCompleteLevel", 413);
    settings().setInt("unlocked_level", 201);
    settings().setInt("GlimfoldCurrentLevel", 201);
    settings().setString("QTN_LevelsCompleted", "19_0_3_x_1");
    game.open("GameSelection");
    EXPECT_THAT(texts(), ElementsAre("2/38", "412/1600", "201/201", "200/200", "23/120"));

    // A level beyond the end is held to 1600 before one is taken off, hence 1599.
    settings().setInt("RandomModeCompleteLevel", 5000);
    game.open("GameSelection");
    EXPECT_EQ(textOf("Path_Completed"), "1599/1600") << "as at the path's last level, which is what opens";

    // Taking one from the smallest int would overflow, so the value has to be limited before the
    // subtraction. The lines below add a number where text is expected and a negative count, and
    // all of them must show as no progress.
    for (const char* key : {"RandomModeCompleteLevel", "unlocked_level", "GlimfoldCurrentLevel"})
        settings().setInt(key, std::numeric_limits<int>::min());
    settings().setInt("LevelCompletString", 7);
    settings().setString("QTN_LevelsCompleted", "-5");
    game.open("GameSelection");
    EXPECT_THAT(texts(), ElementsAre("0/38", "0/1600", "0/201", "0/200", "0/120"));
}

TEST(GameSelection, EachCardOpensItsGameAndTheBackKeyLeadsOut) {
    // Each list holds the screens in the order in which they are met: the card opens the first,
    // and the back key leads from one to the next and at last to the game selection.
    const std::pair<const char*, std::vector<const char*>> trips[] = {
        {"Play_Categories", {"Cat_selection"}},
        {"Play_Path", {"MainGamePlay", "RandomPath"}},
        {"Play_WordSearch", {"WordSearch", "WordSearch_Levels"}},
        {"Play_Sentence", {"QTN_Cat_selection"}}};
    // With this mark set, the verses card leads to the categories rather than straight into play.
    AtHome game({}, {{"DirectGamePlay", "Done"}});
    game.reachGameSelection();
    for (const auto& [card, screens] : trips) {
        game.tap(card);
        for (const char* screen : screens) {
            game.waitForScene(screen);
            game.back();
            // Leaving a game can bring an ad, which would hold back the next press.
            game.closeInterruptions();
        }
        game.waitForScene("GameSelection");
    }
}

TEST(Transition, TakesPressesLoadsTheLastRequestAndAlwaysOpensAgain) {
    AtHome game;
    // The second request is made while the first is still under way. The tap in between must be
    // swallowed, and the last scene asked for is the one that opens.
    goToScene(scene_index::kVerseCategories);
    game.tap("SettingsBtn");
    EXPECT_FALSE(isShown("SettingsPanel"));
    goToScene(scene_index::kGameSelection);
    game.waitForScene("GameSelection");

    // No scene has this number. The transition must still open again on the current screen instead
    // of staying closed.
    goToScene(99);
    game.waitForScene("GameSelection");

    goToScene(scene_index::kVerseCategories);
    // The scene is changed directly in the middle of a transition, which must not carry the player
    // on to the categories afterwards.
    game.open("HomeScene");
    game.waitForScene("HomeScene");
}

TEST(RateDialog, ComesAtEveryTwelfthLevelUntilThePlayerHasRated) {
    AtHome game({.hosts = {.store = "https://store.test"}});
    // This returns the number of finished levels at which the dialog came, or 0 if 30 passed
    // without it.
    const auto levelsUntilOffered = [&] {
        for (int level = 1; level <= 30; ++level) {
            RateUsController::LoadRateUsDialog();
            game.frame();
            if (isShown("RateUsDialog")) return level;
        }
        return 0;
    };
    EXPECT_EQ(levelsUntilOffered(), 12);
    game.back();
    // Dismissing the dialog starts the count afresh, so it takes twelve more levels and not fewer.
    EXPECT_EQ(levelsUntilOffered(), 12);
    game.tap("RateBtn");
    EXPECT_THAT(game.events().names("link"),
                ElementsAre("https://store.test/store/apps/details?id=" + device().appId()));
    // Thirty levels would have covered two more offers, at 12 and at 24, so 0 means that the
    // offers have ended.
    EXPECT_EQ(levelsUntilOffered(), 0);
}

TEST(Analytics, ReachesTheSecondSinkWithoutBlanksAndNeitherInTestMode) {
    AtHome game;
    InitAnalytics::LogAnalytics("Category Opened ", "Category Name", "Trusting God");
    std::vector<std::string> sent;
    // The event is copied because looking up a detail by its key needs one that can be changed.
    for (Event event : game.events().ofKind("analytics"))
        sent.push_back(event.name + "|" + event.details["parameter"] + "|" + event.details["value"]);
    // The first entry keeps the text as it was given. The second has an underscore for every
    // blank, even the one at the end of the name.
    EXPECT_THAT(sent, ElementsAre("Category Opened |Category Name|Trusting God",
                                  "Category_Opened_|Category_Name|Trusting_God"));

    // The changed option takes effect with the restart, and the log is emptied after it so that
    // only the event sent below could be found.
    game.options.config.analytics.testMode = true;
    game.restart();
    game.events().take();
    InitAnalytics::LogAnalyticsWithoutParam("Play Button Tapped");
    EXPECT_THAT(game.events().ofKind("analytics"), IsEmpty());
}

TEST(Shell, NoTextIsClippedWithEveryOptionalButtonShown) {
    // The first-run panel names the data folder, which may be as long as a player likes.
    const TempFolder home;
    // The path has long names and few slashes, which makes it hard to break over lines.
    const auto folder =
        home.path() / "games/a-rather-long-folder-name-for-our-tests" /
        "a-rather-long-folder-name-for-our-tests/a-name-of-forty-eight-characters-and-no-slash-at";
    Journey game(
        {.dataFolder = folder, .config = {.hosts = {.site = "https://site.test"}}, .screen = {540, 960}});
    game.await("the first-run panel", [] { return isShown("PrivacyAccept"); });
    game.wait(1);
    int words = 0;
    for (Node* node : world().activeNodes()) {
        const Text* text = node->get<Text>();
        if (!text || !text->style.wraps || !node->path().starts_with("Canvas/PrivacyPanel")) continue;
        EXPECT_LE(text->preferredHeight(), node->size().y + 0.5f) << node->path() << " is shrunk to fit";
        ++words;
    }
    // Without this count, the loop above would pass even if it had found no text at all.
    EXPECT_GE(words, 8) << "the panel's texts were measured before it was shown";
    // The buttons form one walk and cannot be reordered. The first CloseBtn leaves the settings,
    // the second the exit ad that BackBtn brings, and ExitNo the popup behind it. Each screen is
    // checked before the tap that leaves it.
    for (const char* button : {"PrivacyLink", "TermsLink", "PrivacyToggle", "PrivacyAccept", "SettingsBtn",
                               "PrivacyPolicy", "CloseBtn", "BackBtn", "CloseBtn", "ExitNo", "PlayButton"}) {
        game.wait(1);
        EXPECT_THAT(clippedTexts(), IsEmpty()) << button;
        game.tap(button);
    }
    game.waitForScene("GameSelection");
    EXPECT_THAT(clippedTexts(), IsEmpty());
    // The privacy page appears twice because it is opened once from the panel and once from the
    // settings.
    EXPECT_THAT(game.events().names("link"),
                ElementsAre("https://site.test/privacy/", "https://site.test/termsofservice/",
                            "https://site.test/privacy/"));
}

}  // namespace
}  // namespace hm::test
