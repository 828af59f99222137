/*
 * Plays the sentence game by real presses and checks the board, the hints, the ads, the result
 * panel and the shared picture. A test starts from chosen stored values, lets game.player press
 * its way to a level, and then compares what is on screen with what was stored, reported or
 * sounded. Sounds pile up until they are taken, so they are emptied just before a step whose
 * sounds matter. The board tests and the hint shop also reach into the live LevelGenerator and
 * GameHandler for states that would take long to play to.
 */
#include <set>

#include "ads/ad_network_handler.h"
#include "platform/services/files.h"
#include "platform/ui/canvas.h"
#include "sentence/play/game_handler.h"
#include "sentence/play/level_generator.h"
#include "sentence/play/zoom_popup.h"
#include "sentence/rules/quests.h"
#include "tests/journeys/sentence/sentence_journey.h"
#include "tests/support/full_gallery.h"

namespace hm::test {
namespace {

using namespace sentence;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts words that have arrived in the sentence. A tapped word flies there first, so tests wait
// before reading this.
int landed() {
    return GameHandler::Instance->wordInSentence;
}

bool hintIsOn() {
    return object("HintButton").get<Button>()->accepts();
}

// Trimming a tab to the area must leave it unchanged, which shows that no edge sticks out. Each
// tab is compared with those before it, so each pair is checked once.
void expectTidy(const WordTabs& tabs, const Node& area) {
    const Rect room = screenBounds(area);
    std::vector<Rect> seen;
    for (const auto& tab : tabs) {
        const Rect bounds = screenBounds(tab->node());
        EXPECT_EQ(bounds.within(room), bounds) << tab->word();
        for (const Rect& other : seen) EXPECT_FALSE(bounds.overlaps(other)) << tab->word();
        seen.push_back(bounds);

        // The font size is scaled by the area and then by 100 before it is compared: size 40 at a
        // world scale of 0.0065 comes to 26, the least allowed.
        constexpr float kSmallestText = 26, kWorldUnit = 100;
        EXPECT_GE(tab->node().getBelow<Text>()->style.size * area.worldScale().x * kWorldUnit, kSmallestText);
    }
}

TEST(SentenceBoard, EveryVerseFitsAndIsReadableAtEveryShapeOfScreen) {
    SentenceJourney game;
    game.player.enterCategory(1);
    LevelGenerator& board = *LevelGenerator::Instance;
    for (const auto category : kCategories) {
        for (int level = 1; level <= kLevelsInCategory; ++level) {
            // Levels are laid out by hand instead of played. Category and level are set and the
            // old board cleared before the tabs are made, so that each verse is judged by itself.
            board.currentCategory = category;
            board.currentLevel = level;
            board.clearBoard();
            board.SetOptions();
            board.SetAnswer(false);
            // The board is not rebuilt between sizes, so this also checks that a board already
            // laid out follows the window.
            for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
                SCOPED_TRACE(fmt::format("{} {} at {}x{}", category, level, width, height));
                game.resize(width, height);
                expectTidy(board.allOptions, object("OptionsTray"));
                expectTidy(board.allAnswers, object("WordBox"));
            }
        }
    }
}

TEST(SentenceBoard, TheSmallestTabsStillTakeTheirPlacesInATrayNarrowerThanAWord) {
    SentenceJourney game;
    game.player.enterCategory(1);
    LevelGenerator& board = *LevelGenerator::Instance;
    // Takes away all but 10 of the present width: a tray 500 wide loses 490. Changing the delta by
    // a difference gives that width without having to know the delta's own value.
    board.optionsTray->sizeDelta.x -= board.optionsTray->size().x - 10;
    // The window itself has not changed, so the new layout has to be asked for.
    board.onScreenResized();

    EXPECT_FLOAT_EQ(board.finalMultiplyingFactor, TabMetrics::kSmallest);
    // A set drops repeats, so two tabs at the same height would leave fewer rows than tabs.
    std::set<float> rows;
    for (const auto& tab : board.allOptions) {
        EXPECT_EQ(tab->node().getBelow<Text>()->style.size, TabMetrics{TabMetrics::kSmallest}.fontSize());
        rows.insert(tab->node().anchoredPosition.y);
    }
    EXPECT_EQ(rows.size(), board.allOptions.size());  // a row for each
}

TEST(SentenceGame, TheTutorialOpensByItselfOnlyOnceAndADirectEntryStartsTheFirstCategory) {
    // Progress is one count for each category, joined by underscores. Nine finished in the first
    // make verse 10 the next.
    SentenceJourney game({{"QTN_LevelsCompleted", "9_2"}});
    // The scene is opened directly because enterCategory would close the tutorial before it could
    // be seen.
    game.open("Gameplay_Scene");
    game.wait(1);
    EXPECT_EQ(textOf("LevelNumber"), "Verse 10");
    EXPECT_THAT(game.reported("QTN_Level Opened"), ElementsAre("Hope=10"));
    EXPECT_TRUE(isShown("TutorialPopup"));
    EXPECT_THAT(clippedTexts(), IsEmpty());
    game.back();
    game.wait(1);
    EXPECT_EQ(sceneName(), "Gameplay_Scene");
    EXPECT_FALSE(isShown("TutorialPopup"));

    game.open("Gameplay_Scene");
    game.wait(1);
    EXPECT_FALSE(isShown("TutorialPopup"));
    game.press("TutorialButton");
    EXPECT_TRUE(isShown("TutorialPopup"));
}

TEST(SentenceGame, AWrongTapOnlySoundsAndEqualWordsAreInterchangeable) {
    // One finished level leads to the second verse, which starts with \"I\" and holds that word
    // more than once.
    SentenceJourney game({{"QTN_LevelsCompleted", "1"}});
    game.player.enterCategory(1);
    const auto words = SentencePlayer::words();
    ASSERT_EQ(words[0], "I");
    game.takeSounds();
    game.player.tapWord(words[1]);
    game.wait(0.5);
    EXPECT_EQ(landed(), 0);

    const auto twins = SentencePlayer::tabsOf("I");
    ASSERT_GT(twins.size(), 1);
    // Picks a twin that is not named Option0, to show that the first place takes either tab with
    // the right word.
    Node& stranger = *twins[twins[0]->name == "Option0" ? 1 : 0];
    game.tap(centreOf(stranger));
    game.tap(centreOf(stranger));  // in flight
    game.wait(0.5);
    EXPECT_EQ(landed(), 1);
    EXPECT_TRUE(isShown("Answer0"));
    EXPECT_FALSE(stranger.isActive());
    // Only these two sounds are required; the second tap on the flying tab may add others without
    // failing the test.
    EXPECT_THAT(game.takeSounds(), testing::IsSupersetOf({"wrong answer", "right answer"}));

    game.player.solve();
    EXPECT_EQ(textOf("AuthorName"), "Psalm 130:5");
    EXPECT_EQ(storedText("QTN_QuestsCompleted"), "1_0_0_0_0_0_0_0_0");
}

TEST(SentenceGame, APressJustOffATabStillCounts) {
    SentenceJourney game({{"QTN_LevelsCompleted", "0_0_0_19"}});
    game.player.enterCategory(4);
    const Rect tab = screenBounds(object("Option0"));
    // Two pixels past the tab's edge, where only a touch area larger than the drawn tab can catch
    // the press.
    game.tap(Vec2(tab.centre().x, tab.max.y + 2));
    game.wait(0.5);
    EXPECT_EQ(landed(), 1);
}

TEST(SentenceGame, ALevelCountsOnceAndIsStillThereAfterARestart) {
    SentenceJourney game({{"QTN_LevelsCompleted", "0_3_0_0_0_0"}});
    game.player.enterCategory(2);
    game.player.solve();
    EXPECT_EQ(storedText("QTN_LevelsCompleted"), "0_4_0_0_0_0");
    EXPECT_THAT(clippedTexts(), IsEmpty());

    game.press("ReplayBtn");
    game.closeInterruptions();
    EXPECT_EQ(textOf("LevelNumber"), "Verse 04");
    EXPECT_TRUE(hintIsOn());
    game.player.solve();
    // The replay is reported like the first time, but the stored count stays at 4, as the later
    // check shows.
    EXPECT_THAT(game.reported("QTN_Level Completed"), ElementsAre("Strength=4", "Strength=4"));
    // Two presses in a row on Next must move on by one level, from verse 4 to verse 5, and not by
    // two.
    game.tap("NextBtn");
    game.press("NextBtn");
    EXPECT_EQ(textOf("LevelNumber"), "Verse 05");

    game.restart();
    game.reachGameSelection();
    // Six categories of 20 levels make the 120.
    EXPECT_EQ(textOf("Strandory_Completed"), "4/120");
    game.player.enterCategory(2);
    game.back();
    game.waitForScene("QTN_Sub_Cat");
    game.closeInterruptions();
    EXPECT_EQ(textOf("CatName"), "Strength");
    // With four levels finished, level 5 is the furthest open one, so pressing level 6 must leave
    // the grid where it is.
    game.press("Level_6");
    EXPECT_EQ(sceneName(), "QTN_Sub_Cat");
    game.press("Level_2");
    game.player.solve();
    EXPECT_EQ(textOf("AuthorName"), "Matthew 5:41");
    EXPECT_EQ(storedText("QTN_LevelsCompleted"), "0_4_0_0_0_0");
}

TEST(SentenceGame, LeavingRightAfterTheLastWordKeepsTheLevel) {
    SentenceJourney game;
    game.player.enterCategory(1);
    // Nothing is awaited between the taps or before the back key, so the level has to be stored
    // without the result panel's help.
    for (const auto& word : SentencePlayer::words()) game.player.tapWord(word);
    game.back();
    game.waitForScene("QTN_Sub_Cat");
    EXPECT_EQ(storedText("QTN_LevelsCompleted"), "1_0_0_0_0_0");
}

TEST(SentenceGame, TheLastLevelLeadsToTheGridWithEveryLevelOpen) {
    SentenceJourney game({{"QTN_LevelsCompleted", "0_0_0_0_0_18"}});
    game.player.enterCategory(6);
    game.player.solve();
    ASSERT_TRUE(game.player.goOn());
    game.player.solve();
    EXPECT_THAT(clippedTexts(), IsEmpty());
    EXPECT_FALSE(game.player.goOn());
    // From 18, levels 19 and 20 are both solved, yet the count stops at 19, which is already
    // enough to open level 20.
    EXPECT_EQ(storedText("QTN_LevelsCompleted"), "0_0_0_0_0_19");
    EXPECT_TRUE(object("Level_20").get<Button>()->accepts());

    // The grid leads back to the category list without an ad, and the category list asks for one.
    struct Way {
        const char* name;
        std::function<void()> take;
        std::vector<std::string> soundsFromGrid;
    };
    const Way ways[] = {
        {"the back button", [&] { game.tap("BackBtn"); }, {"back button"}},
        {"the back key", [&] { game.back(); }, {}},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The first way starts on the grid already; the second has to come back to it, since the
        // first ends at game selection.
        if (sceneName() != "QTN_Sub_Cat") {
            game.player.enterCategory(6);
            game.back();
            game.waitForScene("QTN_Sub_Cat");
        }
        // A minute's wait makes an ad possible again. Without it, the missing ad on leaving the
        // grid would prove nothing.
        game.wait(60);
        game.closeInterruptions();
        game.takeSounds();
        way.take();
        game.waitForScene("QTN_Cat_selection");
        EXPECT_FALSE(isShown("FullScreenAd"));
        EXPECT_EQ(game.takeSounds(), way.soundsFromGrid);

        way.take();
        game.wait(1);
        EXPECT_TRUE(isShown("FullScreenAd"));
        game.closeInterruptions();
        game.waitForScene("GameSelection");
    }
}

TEST(SentencePanel, StandsBetweenTheHeaderAndTheBannerAtEveryShapeOfScreen) {
    SentenceJourney game({{"QTN_LevelsCompleted", "0_0_0_19"}});
    game.player.enterCategory(4);
    game.player.solve();
    // The panel is already open while the window changes, so it has to move with the screen.
    for (const auto& [width, height] : {std::pair{540, 1260}, {540, 960}, {600, 800}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        game.resize(width, height);
        const Rect panel = screenBounds(*object("LevelCompletePanel").find("Panel"));
        EXPECT_FALSE(panel.overlaps(screenBounds(object("Header"))));
        EXPECT_FALSE(panel.overlaps(screenBounds(object("AdStrip"))));
        EXPECT_THAT(clippedTexts(), IsEmpty());
    }
}

TEST(SentenceHints, PlaceAWordAndAreRefilledByAnAd) {
    SentenceJourney game({{"QTN_FreeHints", 1}});
    game.player.enterCategory(1);
    const auto words = SentencePlayer::words();
    game.takeSounds();
    game.player.tapWord(words[0]);
    game.tap("HintButton");  // while the first word is in the air
    game.await("the tapped word", [] { return landed() == 1; });
    // The hint's word takes its turn after the tapped one, and the button stays off until that
    // word arrives. This keeps one hint from being spent on a place that is still being filled.
    EXPECT_FALSE(hintIsOn());  // until the hint's own word has landed
    game.wait(1);
    EXPECT_EQ(landed(), 2);
    EXPECT_EQ(textOf("Badge"), "0");
    EXPECT_THAT(game.takeSounds(), ElementsAre("right answer", "hint sound", "right answer"));

    // The badge is at 0 now, so the button offers an ad instead of a hint. Refusing leaves it off,
    // and a word is placed by hand before it is tried again.
    game.tap("HintButton");
    game.answerPrompt(false);
    EXPECT_FALSE(hintIsOn());
    game.player.tapWord(words[2]);
    game.wait(0.5);
    game.tap("HintButton");
    game.watchRewardedAd();
    EXPECT_EQ(storedNumber("QTN_FreeHints"), 3);
    EXPECT_EQ(textOf("Badge"), "3");
    EXPECT_TRUE(hintIsOn());
    // The third word was the one tapped by hand: the ad refills the hints to 3 but places nothing
    // itself.
    EXPECT_EQ(landed(), 3);
}

TEST(SentenceHints, AreSoldOnlyToThoseWhoCanPay) {
    SentenceJourney game({{"QTN_Coins", 99}});
    game.player.enterCategory(1);
    // Hints cost 50 coins here. The first purchase takes 99 to 49 and closes the popup; the second
    // cannot be paid, so coins and badge stay as they are and the popup remains.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Node& popup = GameHandler::Instance->buyHintsPopup->setActive(true);
        zoomIn(popup.child(0), 0.5f, 0.1f);
        game.wait(0.5);
        game.press("SpendCoinsBtn");
        EXPECT_EQ(storedNumber("QTN_Coins"), 49);
        EXPECT_EQ(textOf("Badge"), "5");
        EXPECT_EQ(isShown("BuyHintsPopup"), attempt == 1);
    }
}

TEST(SentenceAds, TheCounterRunsDownWhileTheGateIsShut) {
    SentenceJourney game;
    game.player.enterCategory(1);
    ASSERT_TRUE(AdNetworkHandler::CanShowAd(true));
    std::vector<int> counts;
    for (int level = 0; level < 5; ++level) {
        game.player.solve();
        game.player.goOn();
        // Read after Next, once for each level. The count reaches 0 without an ad while too little
        // time has passed, and the following level finds it at 2.
        counts.push_back(storedNumber("QTN_AdAfterFewLevels"));
    }
    EXPECT_THAT(counts, ElementsAre(3, 2, 1, 0, 2));

    // After a minute the very next press brings an ad, although the counter last stood at 2.
    game.wait(60);
    game.player.solve();
    game.press("NextBtn");
    EXPECT_TRUE(isShown("FullScreenAd"));
}

TEST(SentencePicture, IsSharedAndSaved) {
    SentenceJourney game;
    game.player.enterCategory(1);
    game.player.solve();
    game.press("ShareBtn");
    auto shares = game.events().ofKind("share");
    ASSERT_EQ(shares.size(), 1);
    EXPECT_THAT(shares[0].details["text"], testing::StartsWith("Hey! I solved this interesting sentence"));
    // The flag is up while the share is under way and must be down again 1.5 seconds later.
    EXPECT_TRUE(AdNetworkHandler::dontloadAppopen);
    game.wait(1.5);
    EXPECT_FALSE(AdNetworkHandler::dontloadAppopen);
    // Kept so that the saved picture can be compared with the shared one, byte for byte.
    const auto shared = files().read("Strandory/Orvella.png");

    game.tap("SaveBtn");
    game.frame();
    EXPECT_TRUE(isShown("ImageSaved"));
    EXPECT_THAT(game.events().names("gallery"), ElementsAre(testing::StartsWith("Mossquill_2025_4_3_9_")));
    EXPECT_EQ(game.recording.lastSavedPicture, shared);
    game.wait(1.1);
    EXPECT_FALSE(isShown("ImageSaved"));
}

TEST(SentencePicture, ThatCouldNotBeSavedIsNotCalledSavedAndEarnsNoQuest) {
    for (const auto& [permission, notice] :
         {std::pair{Permission::Denied, "GrantPermission"}, {Permission::Granted, "ImageNotSaved"}}) {
        SentenceJourney game({}, {.gallery = {.permission = permission}});
        // Both cases run with this gallery, so only the permission differs and, with it, the
        // notice that is shown.
        currentServices().gallery = std::make_unique<FullGallery>(config());
        game.player.enterCategory(1);
        game.player.solve();
        game.tap("SaveBtn");
        game.wait(0.6);
        EXPECT_TRUE(isShown(notice));
        EXPECT_FALSE(isShown("ImageSaved"));
        EXPECT_EQ(questState(kKeepPicture), QuestState::NotCompleted);
    }
}

}  // namespace
}  // namespace hm::test
