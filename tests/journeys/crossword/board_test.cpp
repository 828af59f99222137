// Playing a level: the swipe, the verdicts, help, bonus words, and what is kept.
#include "crossword/play/cell.h"
#include "crossword/play/extra_word.h"
#include "crossword/play/game_state.h"
#include "crossword/play/text_preview.h"
#include "crossword/rules/prefs.h"
#include "platform/ui/canvas.h"
#include "tests/journeys/crossword/fixture.h"
#include "theme/letter_disc.h"
#include "toolkit/control/config_controller.h"
#include "toolkit/state/currency_controller.h"

namespace hm::test {
namespace {

using crossword::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

// The level after these has the answers STAR, RAT, TAR and ART; ARTS, RATS and SAT are bonus words.
constexpr int kBeforeStar = 15;
// The board after these is the one titled LEVEL 201, which is also where a stored level that is
// too high ends up.
constexpr int kBeforeLast = 200;

// Visibility is asked first, so that text left in a hidden preview does not count as a selection.
std::string preview() {
    return isShown("PreviewText") ? textOf("PreviewText") : "";
}

// Lists where the letters of STAR lie, rounded to whole pixels, so that two wheels can be compared
// as strings. It only works on a board whose wheel has these letters.
std::string wheelAsSeen() {
    std::string seen;
    for (Vec2 centre : CrosswordPlayer::pathOf("STAR"))
        seen += fmt::format("{:.0f},{:.0f} ", centre.x, centre.y);
    return seen;
}

TEST(CrosswordSwipe, SelectsInsideTheDrawnDiscAndTakesLettersBack) {
    CrosswordJourney game(kBeforeStar);
    for (const Vec2 size : {Vec2(540, 1080), Vec2(1280, 720)}) {
        game.resize(size.x, size.y);
        const auto at = game.pathOf("STAR");
        // Testing along the line away from the centre of the wheel keeps the pointer clear of the
        // other discs, so one pixel outside the edge must select nothing and one pixel inside must
        // select S.
        const Vec2 outward = glm::normalize(at[0] - centreOf("CenterPoint"));
        const float radius = screenBounds(object("Letter_1")).width() / 2;

        game.down(at[0] + outward * (radius + 1));
        EXPECT_EQ(preview(), "");
        game.move(at[0] + outward * (radius - 1));
        EXPECT_EQ(preview(), "S");

        // The numbers are places in STAR. Returning to S from STA changes nothing, because S is
        // already taken and is not the letter before last. Going to T then takes back the A, and
        // going to S takes back the T.
        const std::pair<int, const char*> steps[] = {{1, "ST"}, {2, "STA"}, {0, "STA"}, {1, "ST"}, {0, "S"}};
        for (const auto& [letter, spelled] : steps) {
            game.move(at[letter]);
            EXPECT_EQ(preview(), spelled);
        }
        EXPECT_TRUE(theme::isDiscSelected(object("Letter_1")));
        EXPECT_FALSE(theme::isDiscSelected(object("Letter_2")));
        game.up();
        EXPECT_FALSE(theme::isDiscSelected(object("Letter_1")));
    }
}

TEST(CrosswordSwipe, AFlickTakesTheLettersItCrossesAndNoOthers) {
    CrosswordJourney game(kBeforeLast);
    const std::string letters = game.level().letters();
    const auto at = game.pathOf(letters);
    for (size_t other = 1; other < at.size(); ++other) {
        // A disc reaches half its width from its centre, so 0.55 of a width ends the move just
        // beyond the target. No reported point lies on that disc; the letter can only be found
        // from the line between the two points.
        const Vec2 way = glm::normalize(at[other] - at[0]) * screenBounds(object("Letter_1")).width() * 0.55f;
        game.down(at[0]);
        game.move(at[other] + way);
        EXPECT_EQ(preview(), (std::string{letters[0], letters[other]}));
        game.up();
    }
}

TEST(CrosswordBoard, JudgesEachWordAndSharesCrossings) {
    CrosswordJourney game(kBeforeStar);
    const auto& pill = *crossword::TextPreview::instance;
    // The order of the rows counts: STAR is an answer the first time and already found the second.
    // Only the first of the four may play the "right" sound.
    const std::tuple<const char*, Color, bool> verdicts[] = {{"STAR", pill.answerColor, true},
                                                             {"STAR", pill.existColor, false},
                                                             {"TSR", pill.wrongColor, false},
                                                             {"SAT", pill.defaultColor, false}};
    for (const auto& [word, color, rings] : verdicts) {
        // Emptying the event log first makes the count below cover this swipe alone.
        game.events().take();
        game.swipe(word);
        EXPECT_EQ(pill.backgroundRT->get<Image>()->color, color) << word;
        EXPECT_EQ(std::ranges::count(game.events().names("sound"), "right"), rings) << word;
    }
    EXPECT_EQ(game.entry("STAR"), "STAR");
    // Solving STAR also fills the cell it shares with RAT, so two of the three letters are still
    // missing.
    EXPECT_EQ(std::ranges::count(game.entry("RAT"), '_'), 2);
}

TEST(CrosswordBoard, ComesBackAsItWasLeftAndAReplayDoesNotDisturbIt) {
    CrosswordJourney game(kBeforeStar);
    const std::string firstWheel = wheelAsSeen();
    game.swipe("RAT");
    game.press("Shuffle");
    const std::string wheel = wheelAsSeen();
    EXPECT_NE(wheel, firstWheel);
    game.swipe("TAR");
    EXPECT_EQ(game.entry("TAR"), "TAR");
    // STAR has not been swiped itself; what shows here came from its crossings with RAT and TAR,
    // and it must come back the same.
    const std::string halfSolved = game.entry("STAR");

    game.back();
    game.closeInterruptions();
    game.waitForScene("Latticor_2");
    game.tap("Btn_4");
    game.waitForBoard();
    // The level was finished before, yet a replay starts with empty cells. Solving it must not
    // move the frontier, nor touch the progress and the wheel saved for the unfinished level,
    // which are checked after the restart.
    EXPECT_EQ(game.entry("SEAL"), "____");
    game.solve();
    EXPECT_EQ(stored("unlocked_level"), kBeforeStar);

    game.restart();
    game.reachGameSelection();
    game.enter();
    EXPECT_EQ(game.entry("RAT"), "RAT");
    EXPECT_EQ(game.entry("STAR"), halfSolved);
    EXPECT_EQ(wheelAsSeen(), wheel);
}

TEST(CrosswordBoard, DamagedProgressOpensAPlayableLevel) {
    CrosswordJourney game(afterCrosswordLevels(kBeforeStar, [] {
        // The last entry has two marks for an answer of three letters, so the record does not
        // match the level and is dropped whole; even STAR, whose own entry looks complete, comes
        // up empty. The wheel order repeats 0 and names a ninth slot, so a valid order of the four
        // letters replaces it in the settings.
        Prefs::SetLevelProgress({"1111", "111", "111", "11"});
        Prefs::SetPanWordIndexes(kBeforeStar, {0, 0, 1, 9});
    }));
    EXPECT_EQ(game.entry("STAR"), "____");
    EXPECT_THAT(Prefs::GetPanWordIndexes(kBeforeStar), testing::UnorderedElementsAre(0, 1, 2, 3));
    game.solve();

    // Stored levels outside the range are held at its ends. Titles count from 1, so level 0 reads
    // LEVEL 1.
    for (const auto& [level, title] : {std::pair(-7, "LEVEL 1"), std::pair(INT_MAX, "LEVEL 201")}) {
        settings().setInt("current_level", level);
        game.open("Latticor_1");
        EXPECT_EQ(textOf("LevelNO"), title);
    }
}

TEST(CrosswordBoard, RightToLeftReadsTheSwipeAndTheHintFromTheOtherEnd) {
    CrosswordJourney game(kBeforeStar);
    ConfigController::instance->config.isRightToLeftLanguage = true;
    // The scene is opened again after the flag changes, so that the board is built with it.
    game.open("Latticor_1");
    game.waitForBoard();
    game.tap("Hint");
    EXPECT_EQ(game.entry("STAR"), "___R");
    // Read from the left this would be the bonus word RATS; read from the other end it is the
    // answer STAR.
    game.swipe("RATS");
    EXPECT_EQ(game.entry("STAR"), "STAR");
}

TEST(CrosswordHelp, HintsOpenLettersInOrderAndAnAdRefillsThem) {
    CrosswordJourney game(afterCrosswordLevels(0, [] { settings().setInt("Totalhints", 3); }));
    game.tap("Hint");
    EXPECT_EQ(game.entry("NOW"), "N__");
    game.tap("Hint");
    game.tap("Hint");
    EXPECT_EQ(textOf("Hint"), "0");
    EXPECT_TRUE(object("Hint").child(1).isActive());

    game.tap("Hint");
    // Declining the ad opens no letter and leaves the hints at zero, so the next tap has to ask
    // again.
    game.answerPrompt(false);
    EXPECT_EQ(game.entry("WON"), "W__");
    game.tap("Hint");
    game.watchRewardedAd();
    EXPECT_EQ(textOf("Hint"), "2");
    EXPECT_FALSE(object("Hint").child(1).isActive());

    game.tap("Hint");
    game.tap("Hint");
    game.waitForWin();
    // Three hints from the stock and two from the ad make 5. The two taps that only brought up the
    // prompt are not counted, either in the settings or in the analytics.
    EXPECT_EQ(stored("numhint_used_0"), 5);
    EXPECT_EQ(game.sent("Crossword Hint used").size(), 5);
}

TEST(CrosswordHelp, TapToRevealIsChargedOnceAndStaysArmedUntilItOpensACell) {
    CrosswordJourney game(afterCrosswordLevels(0, [] { settings().setInt("TotalTapToReveal", 2); }));
    const auto tapCell = [&](std::string_view answer, int cell) {
        game.tap(centreOf(object(fmt::format("LineWord ({})", answer)).child(cell)));
    };
    // Nothing has been armed yet, so a tap on a cell must leave it closed.
    tapCell("NOW", 1);
    EXPECT_EQ(game.entry("NOW"), "___");

    game.tap("PickBox");
    // The second tap finds the help already armed: it repeats the message but takes no second
    // charge, so one of the two is left.
    game.tap("PickBox");
    EXPECT_EQ(textOf("PickBox"), "1");
    EXPECT_EQ(textOf("Toast"), "Tap on a box to open it");
    tapCell("NOW", 1);
    // Opening the O used up the help, so the N stays closed.
    tapCell("NOW", 0);
    EXPECT_EQ(game.entry("NOW"), "_O_");

    game.tap("PickBox");
    // This cell is already open, so the tap does not spend the help. It stays armed through the
    // end of the level and opens the T of TEN on the next board.
    tapCell("NOW", 1);
    game.solve();
    game.next();
    tapCell("TEN", 0);
    EXPECT_EQ(game.entry("TEN"), "T__");

    // Both charges are gone by now, so the button leads to an ad, which brings one more.
    game.tap("PickBox");
    game.watchRewardedAd();
    EXPECT_EQ(textOf("PickBox"), "1");
}

TEST(CrosswordBonus, WordsCountOnceAndFiveEarnCoins) {
    CrosswordJourney game(afterCrosswordLevels(kBeforeStar, [] { Prefs::SetExtraProgress(3); }));
    game.swipe("SAT");
    // Opening the scene again shows that the found bonus word is kept with the progress: the
    // second SAT is reported as known, and the count stays at 4 instead of reaching 5.
    game.open("Latticor_1");
    game.waitForBoard();
    game.swipe("SAT");
    EXPECT_TRUE(isShown("ExistMessage"));
    game.press("BonusBtn");
    EXPECT_EQ(textOf("ProgressText"), "4/5");
    EXPECT_FALSE(isShown("Claim"));
    game.press("CloseBtn");

    game.swipe("ARTS");
    game.wait(1);
    EXPECT_TRUE(isShown("LightOpenEffect"));
    EXPECT_EQ(object("TextFly").childCount(), 0);

    game.press("BonusBtn");
    game.tap("Claim");
    // The reward of 10 is paid coin by coin on top of the starting 10. After 0.75 seconds three
    // have landed, and a second later all of them have.
    game.wait(0.75);
    EXPECT_EQ(textOf("Coins"), "13");
    game.wait(1);
    EXPECT_EQ(textOf("Coins"), "20");
    EXPECT_EQ(textOf("ProgressText"), "0/5");
    EXPECT_FALSE(isShown("LightOpenEffect"));
    EXPECT_THAT(clippedTexts(), IsEmpty());
}

TEST(CrosswordBonus, AWordDueToLandAfterItsCounterIsSwitchedOffTurnsNoLight) {
    CrosswordJourney game(kBeforeStar);
    const auto& counter = *crossword::ExtraWord::instance;
    game.swipe("SAT");
    // The counter goes off while the word is still flying towards it. The bonus word was counted
    // at the swipe, so progress is 1 although the light has not turned.
    counter.node().setActive(false);
    game.wait(1);
    EXPECT_EQ(counter.lightEffect->rotation.z, 0);
    EXPECT_EQ(Prefs::ExtraProgress(), 1);

    counter.node().setActive(true);
    game.swipe("ARTS");
    game.wait(1);
    // One turn is -60, so only ARTS has turned the light; the landing missed earlier is not made
    // up for.
    EXPECT_FLOAT_EQ(counter.lightEffect->rotation.z, -60);
}

TEST(CrosswordBonus, CoinsInFlightAreNeverLost) {
    const std::function<void(Journey&)> interruptions[] = {
        [](Journey& game) { game.back(); },
        [](Journey& game) { game.open("Latticor_2"); },
        [](Journey& game) { game.restart(); },
    };
    for (const auto& interrupt : interruptions) {
        // Progress of 11 covers two rewards of five words with 1 left over. Each pays 10, so the
        // balance must go from 10 to 30 however the coins in the air are interrupted.
        CrosswordJourney game(afterCrosswordLevels(1, [] { Prefs::SetExtraProgress(11); }));
        game.press("BonusBtn");
        game.press("Claim");
        game.press("Claim");
        interrupt(game);
        game.wait(2);
        EXPECT_EQ(CurrencyController::GetBalance(), 30);
        EXPECT_EQ(Prefs::ExtraProgress(), 1);
    }
}

TEST(CrosswordDialogs, HelpOpensOnceAndEndsASwipeUnderIt) {
    // This starts as a new player and not on a prepared board, because the help opens by itself
    // only on the first visit.
    PlayerJourney game;
    game.tap("Play_Crossword");
    game.waitForScene("Latticor_1");
    const auto path = CrosswordPlayer::pathOf("NOW");
    game.down(path[0]);
    game.move(path[1]);
    ASSERT_EQ(preview(), "NO");
    game.await("the help", [] { return isShown("HowToPlayDialog"); });
    // The swipe would complete NOW if it were still alive. The help that opened over it must have
    // ended it, so neither the move nor the release may count.
    game.move(path[2]);
    game.up();
    EXPECT_EQ(CrosswordPlayer::entry("NOW"), "___");
    EXPECT_EQ(preview(), "");

    game.open("Latticor_1");
    game.wait(1);
    EXPECT_FALSE(isShown("HowToPlayDialog"));
}

TEST(CrosswordDialogs, PauseLeadsBackToHelpOrToTheMap) {
    CrosswordJourney game(9);
    game.press("PauseBtn");
    game.press("Continue");
    EXPECT_FALSE(isShown("PauseDialog"));

    game.press("PauseBtn");
    game.press("HowToPlay");
    EXPECT_TRUE(isShown("HowToPlayDialog"));
    EXPECT_FALSE(isShown("PauseDialog"));
    EXPECT_THAT(clippedTexts(), IsEmpty());
    // Back closes only the help and leaves the board in place, as the pause button is used again
    // below.
    game.back();
    game.wait(1);
    EXPECT_FALSE(isShown("HowToPlayDialog"));

    game.press("PauseBtn");
    game.tap("Menu");
    game.waitForScene("Latticor_2");
    // Nine completed levels lead to the tenth, and the event carries the number as the player sees
    // it.
    EXPECT_THAT(game.sent("Crossword To menu used"), ElementsAre("10"));
}

TEST(CrosswordBoard, TheLargestBoardKeepsClearOfTheControlsOnAnyScreen) {
    CrosswordJourney game(kBeforeLast);
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960), Vec2(1280, 720)}) {
        game.resize(size.x, size.y);
        const Rect frame = screenBounds(object("Frame"));
        for (const auto& [position, cell] : crossword::GameState::mainCells) {
            const Rect bounds = screenBounds(cell->node());
            // Clipping the cell to the frame leaves it unchanged only if it lies wholly inside.
            EXPECT_EQ(bounds.within(frame), bounds) << position.ToString();
        }
        // Shrinking each control by one pixel lets it touch the frame without counting as an
        // overlap.
        for (const char* name : {"Header", "TextPreview", "Shuffle", "BonusBtn"})
            EXPECT_FALSE(frame.overlaps(screenBounds(object(name)).grown(-1))) << name << " at " << size.y;
        EXPECT_LT(screenBounds(object("Pan")).max.y, screenBounds(object("Body")).max.y);
        EXPECT_THAT(clippedTexts(), IsEmpty());
    }
}

}  // namespace
}  // namespace hm::test
