/*
 * Plays the verse board by presses, drags and button taps, and reads the outcome from shown texts,
 * stored settings and recorded events. Most journeys begin from stored settings that pick the
 * level, since the number of circles and the words to find depend on it. Words are then spelled
 * through the player, which looks the answer up in script::Instance, while tests about the path
 * itself go over circles by number. Several waits end in the middle of an animation or just before
 * something is due, so their lengths are part of the test.
 */
#include "verse/play/board.h"
#include "ads/ad_network_handler.h"
#include "platform/core/strings.h"
#include "platform/motion/line.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "tests/journeys/verse/player.h"
#include "tests/support/test_services.h"
#include "theme/letter_disc.h"
#include "verse/extras/scene_tools.h"
#include "verse/extras/screen_pictures.h"
#include "verse/handoff.h"
#include "verse/rules/level.h"

namespace hm::test {
namespace {

using namespace testing;
using verse::script;

// The first path level that hides two words, the first of `letters` letters.
VerseJourney::Stored atTwoWords(size_t letters) {
    // The level is read before any journey has been built, so services have to be in place here
    // first.
    const MemoryServices services;
    // There is no upper bound: a length that no two-word level has ends in value() on a failed
    // read, not in a return.
    for (int level = 1;; ++level) {
        const auto words = split(verse::readLevel(verse::pathLevelPath(level)).value().Words, ',');
        // words[0] is asked first, so its length decides how many circles a test may number. The
        // unlock count of 1600 keeps the level found from lying behind the path's lock, which
        // stands at 20 in a new game.
        if (words.size() == 2 && words[0].size() == letters)
            return {{"RandomModeCompleteLevel", level}, {"PathUnlockCount", 1600}};
    }
}

Vec2 circle(int number) {
    return centreOf(fmt::format("BLOCK_{}", number));
}

// Reads the letters off the circles themselves, so an expectation holds whatever word the chosen
// level asks.
std::string letters(std::initializer_list<int> circles) {
    std::string text;
    for (int number : circles) text += textOf(fmt::format("BLOCK_{}", number));
    return text;
}

// Uses PlayerJourney because VerseJourney stores the settings that put the tutorial behind the
// player, and this test needs a game with nothing stored.
TEST(VerseBoard, TheFirstLaunchGoesStraightToLevelOneWithTheTutorialHand) {
    PlayerJourney game;
    VersePlayer player(game);
    player.launch("Play_Categories");
    EXPECT_EQ(textOf("LevelNumber"), "Level 1");
    EXPECT_FALSE(object("Shuffle").get<Button>()->accepts());
    // The places are worked out once, before the first wait. The hand has to come within 1 of them
    // in the order of the word, with a wait of up to 2 for each.
    for (Vec2 letter : player.circlesOf(player.word()))
        EXPECT_TRUE(game.waitUntil([&] { return glm::distance(centreOf("TutorialHand"), letter) < 1; }, 2));

    player.solve();
    EXPECT_FALSE(isShown("TutorialHand"));
    game.tap("NextBtn");
    player.waitForBoard();
    EXPECT_EQ(textOf("LevelNumber"), "Level 2");
    EXPECT_FALSE(isShown("TutorialHand"));

    // The same button now opens the list of categories, and the first one continues at level 2, so
    // both the end of the tutorial and the progress were stored.
    game.restart();
    game.reachGameSelection();
    player.launch("Play_Categories");
    game.tap("Cat_1");
    player.waitForBoard();
    EXPECT_EQ(textOf("LevelNumber"), "Level 2");
}

TEST(VerseBoard, AsksTwoWordsInTurnAndWritesEachIntoTheVerse) {
    VerseJourney game(atTwoWords(5));
    // A copy, so the expected words stay put whatever the game does to its own array.
    const auto words = verse::WordsArray;
    EXPECT_THAT(settings().getString("LocalNotification", ""),
                AllOf(Eq(textOf("QuoteText")), HasSubstr("_____")));
    EXPECT_EQ(textOf("WriterNameText"), "-" + verse::AuthorName);

    game.player.spell(words[0]);
    // toUpper raises the markup along with the letters, hence <U>. The underscores that remain are
    // the gap of the second word.
    EXPECT_THAT(toUpper(textOf("QuoteText")), AllOf(HasSubstr("<U>" + words[0] + "</U>"), HasSubstr("___")));
    game.drag(std::array{circle(1), circle(2)});
    EXPECT_EQ(textOf("Maintxt"), words[0]) << "input is off between the words";
    game.wait(2);
    EXPECT_EQ(game.player.word(), words[1]);
    game.player.solve();
    EXPECT_THAT(game.events().names("sound"), Not(Contains("Pmwrongsound")));
}

TEST(VerseBoard, ADragStepsBackOneCircleAtATimeAndEndsWhereverItIsLetGo) {
    VerseJourney game(atTwoWords(6));
    game.down(circle(1));
    // Starting on circle 1, the string grows to 1-2-3. Going over 1 changes nothing, as it lies
    // two steps back; going over 2, the one just before the last, drops 3; going over 1 then drops
    // 2. Circle 3 is free again by then and joins straight after 1.
    for (auto [over, strung] : {std::pair(2, letters({1, 2})),
                                {3, letters({1, 2, 3})},
                                {1, letters({1, 2, 3})},
                                {2, letters({1, 2})},
                                {1, letters({1})},
                                {3, letters({1, 3})}}) {
        game.move(circle(over));
        EXPECT_EQ(textOf("Maintxt"), strung) << "over circle " << over;
    }
    // Circle 2 was dropped on the way back, so its highlight has to be gone although the drag is
    // still on.
    EXPECT_FALSE(theme::isDiscSelected(object("BLOCK_2")));

    // Beyond the left edge but level with circle 3, to show that the loose end of the line follows
    // the finger off the screen too.
    const Vec2 outside{-300, circle(3).y};
    const Line& line = *object("CLine_WorkSpace").get<Line>();
    game.move(outside);
    EXPECT_NEAR(glm::distance(Camera::main().toScreen(line.points.back()), outside), 0, 0.1);
    game.up();
    EXPECT_EQ(game.events().names("sound").back(), "Pmwrongsound");
    // With fewer than two points there is no segment left to draw.
    EXPECT_LT(line.points.size(), 2);
    EXPECT_FALSE(theme::isDiscSelected(object("BLOCK_1")));
}

TEST(VerseBoard, TheStraightWayBetweenTwoLettersPicksNoThirdAndAFlickSkipsNone) {
    VerseJourney game(atTwoWords(8));
    // These are 8 x 7 = 56 ordered pairs, each a press and one move. A circle brushed on the
    // straight way would show as a third letter.
    for (int from = 1; from <= 8; ++from)
        for (int to = 1; to <= 8; ++to) {
            if (from == to) continue;
            game.down(circle(from));
            game.move(circle(to));
            EXPECT_EQ(textOf("Maintxt"), letters({from, to}));
            game.up();
        }

    // The whole word between two frames, overshooting its last letter.
    auto stroke = game.player.circlesOf(game.player.word());
    // stroke[6] is the seventh of eight places. Adding twice the last gap ends the stroke at three
    // times that gap from it: from 100 to 140 becomes 100 to 220. The last letter is thus crossed,
    // not stopped on.
    stroke.back() += (stroke.back() - stroke[6]) * 2.f;
    input().queue({InputEvent::Kind::Press, stroke.front()});
    for (Vec2 point : stroke) input().queue({InputEvent::Kind::Move, point});
    input().queue({InputEvent::Kind::Release});
    game.wait(0.1);
    EXPECT_EQ(script::Instance->Cur_word, 1);
}

TEST(VerseBoard, TheHintButtonPulsesAtTheFifthMissAndEveryThirdAfter) {
    VerseJourney game;
    std::vector<int> pulses;
    for (int miss = 1; miss <= 11; ++miss) {
        game.player.miss();
        // A short wait catches the pulse just begun, and the longer one below lets it end, so no
        // pulse is counted for two misses.
        game.wait(0.1);
        if (object("Hint").punch.x > 0) pulses.push_back(miss);
        game.wait(1);
    }
    EXPECT_THAT(pulses, ElementsAre(5, 8, 11));

    // The pulse's end switches the button on again, although by then the level may be solved.
    for (int miss = 0; miss < 3; ++miss) game.player.miss();
    // Misses 12 to 14 have just been made, and 11 + 3 = 14, so a pulse is under way while the
    // level is being solved.
    game.player.spell(game.player.word());
    game.wait(1.2);
    game.tap("Hint");
    // The tap on the solved board must spend nothing, which leaves the 5 hints of a new game.
    EXPECT_EQ(settings().getInt("HintCount", 0), 5);
}

TEST(VerseBoard, GivesOneHintAWordFreeAtFirstAndThenForAnAd) {
    auto stored = atTwoWords(4);
    stored.push_back({"HintCount", 1});
    VerseJourney game(stored);
    game.tap("Hint");
    // The miss replaces the hinted letters. The second tap must bring the word back without
    // another charge, although the count is already 0 and a new hint would need an ad.
    game.player.miss();
    game.tap("Hint");
    EXPECT_EQ(textOf("Maintxt"), game.player.word());
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(settings().getInt("HintCount", -1), 0);
    EXPECT_FALSE(object("Hint").child(1).isActive());
    game.player.spell(game.player.word());
    game.wait(2.1);

    game.tap("Hint");
    game.answerPrompt(false);
    game.player.miss();
    EXPECT_EQ(game.events().names("sound").back(), "Pmwrongsound") << "declining gives the board back";

    game.takeAnalytics();
    game.tap("Hint");
    game.watchRewardedAd();
    EXPECT_EQ(textOf("Maintxt"), game.player.word());
    // The ad pays for this word directly, so the count is not raised first.
    EXPECT_EQ(settings().getInt("HintCount", -1), 0);
    EXPECT_THAT(game.takeAnalytics(), ElementsAre(StartsWith("Reward ad Displayed From Path|Level No: |"),
                                                  StartsWith("Path Level Hint used |Level No|"),
                                                  StartsWith("Reward Ad Completed From Path|Level No: |")));
    game.player.solve();
}

TEST(VerseBoard, IsGivenBackWhenTheAdForAHintCannotBeShownAfterAll) {
    VerseJourney game({{"HintCount", 0}});
    game.tap("Hint");
    game.wait(0.7);
    game.tap("AdYes");
    // The ad fails only after the player has said yes: the offer was made while one could still be
    // had, and the request below runs into the failure.
    currentServices().config.ads.failure = AdFailure::Load;
    AdNetworkHandler::RequestRewardBasedVideoAd();
    game.await("the dialog", [] { return isShown("NointernetConnectDialog"); });
    game.tap("CloseBtn");
    EXPECT_EQ(textOf("Maintxt"), "");
    // solve() gets through only if the board takes drags again.
    game.player.solve();
}

TEST(VerseBoard, ShuffleMovesEachCircleToThePlaceOfTheOneBefore) {
    VerseJourney game(atTwoWords(4));
    // The places where circles 1 to 4 should end: 1 where 4 was, 2 where 1 was, and so on.
    const std::array before{circle(4), circle(1), circle(2), circle(3)};
    game.tap("Shuffle");
    game.wait(0.3);
    // This tap falls in the middle of the first move and must count for nothing. Two shifts would
    // leave circle 1 where 3 was.
    game.tap("Shuffle");
    game.wait(1.5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(circle(i + 1), before[i]), 0, 0.01);
    game.player.solve();
}

TEST(VerseBoard, TheBackKeyLeavesCleanlyInMidDragAndWhileTheCardIsDue) {
    VerseJourney game;
    game.down(circle(1));
    game.move(circle(2));
    game.back();
    // The finger is still down when the board is left, so its last move and release come after the
    // back key and must do no harm.
    game.move({10, 10});
    game.up();
    game.waitForScene("RandomPath");
    game.closeInterruptions();

    game.tap("Level_1");
    game.player.waitForBoard();
    game.player.spell(game.player.word());
    // Stops just short of the card. The back key comes first, and the 0.1 after it runs past the
    // moment the card was due.
    game.wait(1.95);
    game.back();
    game.wait(0.1);
    EXPECT_FALSE(isShown("NextLoadPopUp"));
    game.waitForScene("RandomPath");
    EXPECT_EQ(settings().getInt("RandomModeCompleteLevel", 0), 2);
}

TEST(VerseBoard, ASolvedLevelIsKeptWhenThePlayerQuitsBeforeGoingOn) {
    VerseJourney game;
    game.player.solve();
    // NextBtn has not been tapped, so the progress must have been stored before that.
    game.restart();
    EXPECT_EQ(settings().getInt("RandomModeCompleteLevel", 0), 2);

    game.open("MainGamePlay");
    game.wait(1);
    game.player.spell(game.player.word());
    game.restart();
    // Opened without going through the path, the board plays a category level. The string holds a
    // count for each category, parted by underscores: 1 for the first, 0 for the second. The
    // restart came before the card was waited for.
    EXPECT_THAT(settings().getString("LevelCompletString", ""), StartsWith("1_0_"));
}

TEST(VerseBoard, AskingAFriendSharesTheUnsolvedBoardAndGivesItBack) {
    VerseJourney game;
    game.tap("AskFriend");
    // The picture goes out under this name, while the copy in the data folder has another.
    EXPECT_THAT(game.events().names("share"), ElementsAre("Image.png"));
    EXPECT_EQ(game.recording.lastSharedPicture.height, 1080);
    EXPECT_FALSE(game.folder.read("data/Mossquill_AskFriend.png").empty());
    EXPECT_FALSE(isShown("Stuckhere"));
    game.player.solve();
}

TEST(VerseExtras, TheUnboundToolsStillWork) {
    VerseJourney game;
    game.canvas().add<verse::SaveQuoteImage>().SaveQuote();
    game.canvas().add<verse::share>().takeScreenShotAndShare();
    Node& ring = game.canvas().addChild("Ring").add<verse::SetBlocks>("hope").node();
    verse::setLineColor(*script::Instance->CLManager, "red");
    verse::clearLine(*script::Instance->CLManager);
    game.wait(0.1);
    EXPECT_THAT(game.folder.contents(), IsSupersetOf({"data/PellmarchImages/Quote.png",
                                                      "data/GameOverScreenShot/DiedScreenShot.png"}));
    EXPECT_THAT(game.events().names("intent"), ElementsAre("android.intent.action.SEND"));
    // One child for each letter of "hope".
    EXPECT_EQ(ring.childCount(), 4);
    EXPECT_EQ(object("CLine_WorkSpace").get<Line>()->color, Color::hex(0xfffc9c));

    settings().setInt("RateUsCounter", 5);
    script::Instance->rateusPop();
    // Rating from this dialog also leads on to the next level, hence the wait for a board.
    game.tap("RateBtn");
    game.player.waitForBoard();
    EXPECT_EQ(settings().getString("RateUsPlayerPref", ""), "Rated");
    EXPECT_EQ(textOf("LevelNumber"), "Level 2");
}

}  // namespace
}  // namespace hm::test
