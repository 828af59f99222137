// From level to level: the win dialog, the reward pictures, the gallery and the map.
#include "crossword/menus/level_controll.h"
#include "crossword/pictures/reward_picture.h"
#include "crossword/pictures/win_dialog.h"
#include "crossword/rules/picture_record.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/journeys/crossword/fixture.h"
#include "tests/support/full_gallery.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A character a part: "#" in colour, "g" in grey and "." still hidden.
std::string parts() {
    // The string doubles as the counter: with two characters in it, the next name tried is Part_3.
    // The walk ends at the first number that is not shown, so parts must be numbered from 1
    // without a gap. A part that is on the screen with its image switched off counts as hidden and
    // keeps its place.
    std::string seen;
    for (std::string name; isShown(name = fmt::format("Part_{}", seen.size() + 1));) {
        const Image& part = *object(name).get<Image>();
        seen += !part.enabled() ? '.' : part.grey ? 'g' : '#';
    }
    return seen;
}

TEST(CrosswordPictures, ANewPlayerCompletesOneAndFindsItInTheGallery) {
    CrosswordJourney game(StageOptions{});
    EXPECT_EQ(textOf("Hint"), "5");
    game.solve();
    // Picture 1 takes two levels: the first win uncovers parts 1 and 4 of its four, the second win
    // the other two. Until then there is no picture to save or share.
    EXPECT_EQ(parts(), "#..#");
    EXPECT_FALSE(isShown("Savebtn") || isShown("Sharebtn"));
    EXPECT_FALSE(settings().has("level_progress"));

    ASSERT_TRUE(game.next());
    EXPECT_EQ(textOf("LevelNO"), "LEVEL 2");
    game.solve();
    EXPECT_EQ(parts(), "####");
    EXPECT_EQ(object("Origonal").get<Image>()->color.a, 1);
    EXPECT_EQ(stored("PuzzleCompletedCount"), 1);
    EXPECT_THAT(game.sent("Crossword Level completed"), ElementsAre("1", "2"));

    game.tap("Savebtn");
    EXPECT_EQ(textOf("ShowText"), "Image saved");
    EXPECT_THAT(game.sent("Crossword Image Saved"), ElementsAre("1"));
    EXPECT_THAT(game.events().names("gallery"),
                ElementsAre(testing::StartsWith("LatticorPuzzle_2025_4_3_9_")));
    game.press("Sharebtn");
    // The leading space is part of this event's name. The gallery's share further down is matched
    // without one, so the two are counted apart.
    EXPECT_THAT(game.sent(" Crossword Image Shared"), ElementsAre("1"));
    EXPECT_EQ(game.recording.lastSharedPicture.pixels,
              Sprite("PuzzleImages/image_1/Original").bitmap().pixels);

    game.tap("Gallerybtn");
    game.waitForScene("Latticor_Gallery");
    EXPECT_EQ(textOf("img_2"), "Image unlocks at level 4");
    EXPECT_THAT(clippedTexts(), IsEmpty());
    game.press("img_2");
    EXPECT_FALSE(isShown("ImagePanel"));
    game.press("img_1");
    game.press("Sharebtn");
    EXPECT_THAT(game.sent("Crossword Image Shared"), ElementsAre("1"));
    game.press("CloseBtn");
    game.tap("BackBtn");
    game.waitForScene("Latticor_1");
}

TEST(CrosswordPictures, AReplayShowsEarlierPartsInGreyAndTheButtonsWaitForTheReveal) {
    CrosswordJourney game(19);
    game.solve();
    EXPECT_EQ(parts(), "#.#...#.#");

    // Stored level numbers count from 0. With the frontier moved to 30, level 19, which is still
    // the current one, becomes a replay.
    settings().setInt("unlocked_level", 30);
    settings().setInt("UnlockLevelBg", 10);
    game.open("Latticor_1");
    game.waitForBoard();
    // solve() would wait for the reveal to finish, and the state before that is wanted here.
    for (const std::string& answer : game.level().answerList()) game.swipe(answer);
    game.await("the win dialog", [] { return isShown("WinDialog"); });
    // Next is not accepted yet, so this press leaves the dialog up. Parts 1 and 9 came from
    // earlier levels and are grey; 3 and 7 are this level's own and still to come, in colour.
    game.press("NextBtn");
    EXPECT_EQ(parts(), "g.......g");
    game.waitForWin();
    EXPECT_EQ(parts(), "g.#...#.g");
    EXPECT_TRUE(isShown("Savebtn"));
    EXPECT_EQ(stored("current_level"), 19);
    EXPECT_EQ(stored("UnlockLevelBg"), 10);
}

TEST(CrosswordPictures, ASaveThatFailsIsNotReportedAsDone) {
    const std::pair<Permission, const char*> cases[] = {
        {Permission::Denied, "Take storage Permission in App Setting"},
        {Permission::ShouldAsk, ""},
        {Permission::Granted, "The image could not be saved"},
    };
    // The first picture in the gallery's viewer, and in the win dialog of the level that completes it.
    const std::pair<int, std::function<void(CrosswordJourney&)>> ways[] = {
        {2,
         [](CrosswordJourney& game) {
             game.open("Latticor_Gallery");
             game.waitForScene("Latticor_Gallery");
             game.press("img_1");
         }},
        {1, [](CrosswordJourney& game) { game.solve(); }},
    };
    // Picture 1 is complete after two levels. The gallery therefore needs a profile with both
    // done, while the win dialog starts from one and solves the second.
    for (const auto& [completed, toThePicture] : ways) {
        for (const auto& [permission, notice] : cases) {
            StageOptions options = afterCrosswordLevels(completed);
            options.config.gallery.permission = permission;
            CrosswordJourney game(options);
            // Swapped in before the picture is reached, and built from the same config so that the
            // case's permission still holds. With Granted, the failure has to come from the save
            // itself.
            currentServices().gallery = std::make_unique<FullGallery>(options.config);
            toThePicture(game);
            game.press("Savebtn");
            EXPECT_EQ(textOf("ShowText"), notice);
            EXPECT_THAT(game.sent("Crossword Image Saved"), IsEmpty()) << sceneName();
            EXPECT_THAT(clippedTexts(), IsEmpty());
            game.wait(1);
            EXPECT_EQ(textOf("ShowText"), "");
        }
    }
}

TEST(CrosswordPictures, EachIsPaintedInAsManyPartsAsItsLevelsReveal) {
    CrosswordJourney game(0);
    for (int picture = 1; picture <= crossword::kPictureCount; ++picture) {
        // A part that does not exist has zero width, so the last number and the one after it are
        // enough to pin the count.
        const int parts = crossword::partsOfPicture(picture);
        EXPECT_GT(crossword::picturePart(picture, parts).size().x, 0) << picture;
        EXPECT_EQ(crossword::picturePart(picture, parts + 1).size().x, 0) << picture;
    }
}

TEST(CrosswordWin, LeavingBeforeTheDialogOrFromItKeepsTheLevel) {
    CrosswordJourney game(4);
    for (const std::string& answer : game.level().answerList()) game.swipe(answer);
    // The win must be stored before its dialog appears: restarted at this point, the game comes
    // back with the frontier at 5 instead of 4.
    ASSERT_FALSE(isShown("WinDialog"));
    game.restart();
    EXPECT_EQ(stored("unlocked_level"), 5);
    EXPECT_FALSE(settings().has("level_progress"));

    // The back key does not close the dialog over the board: it leaves the board, as it always does.
    game.reachGameSelection();
    game.enter();
    game.solve();
    game.back();
    EXPECT_TRUE(object("WinDialog").get<crossword::WinDialog>()->IsShowing());
    game.closeInterruptions();
    game.waitForScene("Latticor_2");
    EXPECT_EQ(stored("unlocked_level"), 6);
    // Next was not pressed, so the current level stays at 5 while the frontier is 6. The map's
    // buttons count from 1, which makes Btn_7 the frontier and Btn_8 still closed.
    EXPECT_EQ(stored("current_level"), 5);
    EXPECT_TRUE(object("Btn_7").get<Button>()->accepts());
    EXPECT_FALSE(object("Btn_8").get<Button>()->accepts());
}

TEST(CrosswordWin, InterstitialsArePaced) {
    // The first level asks only when one is overdue; any other, whenever the minute's gap allows.
    const struct {
        int level, winsBefore, winsAfter;
        bool ad;
    } cases[] = {{0, 2, 3, false}, {0, 3, 0, true}, {1, 0, 0, true}};
    for (const auto& win : cases) {
        CrosswordJourney game(
            afterCrosswordLevels(win.level, [&] { settings().setInt("ShowInterstialAds", win.winsBefore); }));
        // Not solve(), which would close the ad before it can be checked.
        for (const std::string& answer : game.level().answerList()) game.swipe(answer);
        game.wait(1);
        EXPECT_EQ(isShown("FullScreenAd"), win.ad);
        EXPECT_EQ(stored("ShowInterstialAds"), win.winsAfter);
        if (!win.ad) continue;

        game.waitForWin();
        game.next();
        game.solve();
        // This win falls within the minute's gap after the ad. It shows none and counts from 0 to
        // 1; another ad would have left 0.
        EXPECT_EQ(stored("ShowInterstialAds"), 1);
    }
}

TEST(CrosswordWin, TheLastLevelLeadsToTheMapWithEverythingOpen) {
    CrosswordJourney game(200);
    game.solve();
    EXPECT_EQ(stored("PuzzleCompletedCount"), 44);
    EXPECT_FALSE(game.next());
    // The 201 levels are stored as 0 to 200, so 201 is one past the last. Entering again must
    // still open the last level, and winning it again must not raise the frontier above 201.
    EXPECT_EQ(stored("current_level"), 201);
    EXPECT_FALSE(isShown("Lock"));

    game.back();
    game.waitForScene("GameSelection");
    EXPECT_EQ(textOf("Crossword_Completed"), "201/201");
    game.enter();
    EXPECT_EQ(textOf("LevelNO"), "LEVEL 201");
    game.solve();
    EXPECT_EQ(stored("unlocked_level"), 201);
    game.tap("Gallerybtn");
    game.waitForScene("Latticor_Gallery");
    EXPECT_FALSE(isShown("LockLabel"));
}

TEST(CrosswordMap, OpensOnlyLevelsUpToTheFrontierAndClearsUpWhenLeft) {
    CrosswordJourney game(11);
    const auto leaveFor = [&](std::string_view scene) {
        game.tap("BackBtn");
        game.closeInterruptions();
        game.waitForScene(scene);
    };
    leaveFor("Latticor_2");
    crossword::LevelControll::Instance->showBoardBackground();
    EXPECT_THAT(std::string(object("BG").get<Image>()->sprite.path()),
                testing::StartsWith("Premium_Images/Bg_"));
    // Eleven levels are done, so Btn_12 is the frontier and Btn_13 lies past it. A refused tap
    // gives nothing to wait for, hence the plain second before the scene is checked.
    game.tap("Btn_13");
    game.wait(1);
    EXPECT_EQ(sceneName(), "Latticor_2");
    game.tap("Btn_11");
    game.waitForBoard();
    EXPECT_EQ(textOf("LevelNO"), "LEVEL 11");
    EXPECT_TRUE(isShown("GameMaster(Clone)") && isShown("PuzzleDatabase"));

    leaveFor("Latticor_2");
    leaveFor("GameSelection");
    EXPECT_FALSE(isShown("GameMaster(Clone)") || isShown("PuzzleDatabase"));
    game.enter();
    game.solve();
    EXPECT_EQ(parts(), "####");
}

}  // namespace
}  // namespace hm::test
