/*
 * Walks between the boards and the menus that lead to them: the list of categories, the levels of
 * a category and the path's map. Stored progress puts the player next to a boundary, such as the
 * last level of a category or a lock, and solving one level or watching one ad crosses it. What
 * follows is read from the scene reached, the stored counts, the sounds and toasts, and the
 * analytics lines.
 */
#include "ads/ads_controller.h"
#include "platform/ui/canvas.h"
#include "tests/journeys/verse/player.h"
#include "verse/menus/entry.h"
#include "verse/menus/path_map.h"

namespace hm::test {
namespace {

using namespace testing;

// The part of the item inside the scroll view equals the item only when none of it is cut off.
bool inView(std::string_view name) {
    const Rect item = screenBounds(object(name));
    return screenBounds(object("Scroll View")).within(item) == item;
}

void arriveAt(VerseJourney& game, std::string_view scene) {
    game.waitForScene(scene);
    game.closeInterruptions();
}

TEST(VerseMenus, FinishingACategoryTicksItAndOpensItsLevelsForReplay) {
    // The first category has 0 levels done and the second 99, so Cat_2 opens at its level 100.
    VerseJourney game({{"LevelCompletString", "0_99"}}, "Play_Categories");
    game.takeAnalytics();
    game.tap("Cat_2");
    game.player.waitForBoard();
    game.player.solve();
    EXPECT_THAT(game.takeAnalytics(),
                ElementsAre("Category Opened |Category Name|Hope", "Level opened Part1|Hope|Level No: 100",
                            "Unique Level opened Part1|Hope|Level No: 100",
                            "Level completed Part1|Hope|Level No: 100",
                            "Unique Level completed Part1|Hope|Level No: 100"));
    game.tap("NextBtn");
    arriveAt(game, "Cat_selection");
    EXPECT_TRUE(object("Cat_2").child(1).isActive());

    game.tap("Cat_2");
    arriveAt(game, "Sub_Cat");
    EXPECT_TRUE(inView("Level_100"));
    game.tap("Level_7");
    game.player.waitForBoard();
    game.player.solve();
    // Level 7 was done before, so its replay is no first time, and the count below stays at 100.
    EXPECT_THAT(game.takeAnalytics(), Not(Contains(StartsWith("Unique"))));
    EXPECT_THAT(settings().getString("LevelCompletString", ""), StartsWith("0_100_0_"));
}

TEST(VerseMenus, AnAdUnlocksACategoryForGoodAndItsLevelsOpenOneByOne) {
    VerseJourney game({}, "Play_Categories");
    game.tap("Cat_31");
    game.answerPrompt(false);
    EXPECT_TRUE(object("Cat_31").child(0).isActive());
    game.tap("Cat_31");
    game.watchRewardedAd();
    game.player.waitForBoard();
    EXPECT_THAT(game.takeAnalytics(), Contains("Level opened Part4|Humility|Level No: 1"));

    game.tap("BackTOLevel");
    arriveAt(game, "Sub_Cat");
    EXPECT_TRUE(isShown("Level_50") && !isShown("Level_51"));
    // Level 1 was opened but not solved, so level 2 is still closed even though the category is
    // unlocked.
    game.tap("Level_2");
    EXPECT_THAT(game.events().names("toast"), ElementsAre("Unlock the previous level to play this level"));
    game.back();
    arriveAt(game, "Cat_selection");
    EXPECT_TRUE(inView("Cat_31"));

    // The restart shows that the unlocking was stored, and Cat_32 that it covered one category.
    game.restart();
    game.reachGameSelection();
    game.player.launch("Play_Categories");
    EXPECT_FALSE(object("Cat_31").child(0).isActive());
    EXPECT_TRUE(object("Cat_32").child(0).isActive());
}

TEST(VerseMenus, ThePathStopsAtItsLockUntilAnAdOpensFiftyMore) {
    VerseJourney game({{"RandomModeCompleteLevel", 20}});
    const auto finishLevel = [&] {
        game.player.solve();
        game.tap("NextBtn");
    };
    finishLevel();
    arriveAt(game, "RandomPath");
    // The lock of a new game stands at 20, so solving level 20 does not carry the record on to 21.
    EXPECT_EQ(settings().getInt("RandomModeCompleteLevel", 0), 20);
    EXPECT_TRUE(inView("Level_20"));

    game.events().take();
    game.tap("Level_25");
    EXPECT_THAT(game.events().names("sound"), Not(Contains("Pmwrongsound"))) << "a locked level offers an ad";
    game.watchRewardedAd();
    // 20 + 50 = 70.
    EXPECT_EQ(settings().getInt("PathUnlockCount", 0), 70);
    game.events().take();
    // Level 25 is no longer behind the lock, but the player has only reached 20, so the same tap
    // now sounds wrong and offers no ad.
    game.tap("Level_25");
    EXPECT_THAT(game.events().names("sound"), ElementsAre("Pmwrongsound"));

    AdsController::Instance->LodPathRewardAdsDialog(verse::pathRewardAdsdialog::build);
    game.frame();
    // The next offer starts after the 70 already open: 70 + 1 to 70 + 50.
    EXPECT_EQ(textOf("Txt"), "Unlock levels 71 to 120");
    game.tap("CloseBtn");

    game.tap("Level_19");
    // The first round replays level 19, which leaves the record at 20 and leads to level 20.
    // Solving that one again now raises the record to 21, as the lock has moved.
    for (int reached : {20, 21}) {
        game.player.waitForBoard();
        finishLevel();
        EXPECT_EQ(settings().getInt("RandomModeCompleteLevel", 0), reached);
    }
}

TEST(VerseMenus, ThePathEndsOnItsMapAndAMissingRecordOpensNothing) {
    // The stored number lies beyond the path's end and is brought back to 1600, the last level.
    VerseJourney game({{"RandomModeCompleteLevel", 5000}, {"PathUnlockCount", 1620}});
    EXPECT_EQ(textOf("LevelNumber"), "Level 1600");
    game.player.solve();
    game.tap("NextBtn");
    arriveAt(game, "RandomPath");
    EXPECT_TRUE(inView("Level_1600"));

    // A refused opening leaves the player on the map with one toast.
    EXPECT_FALSE(verse::openPathLevel(1601));
    game.wait(1);
    EXPECT_EQ(sceneName(), "RandomPath");
    EXPECT_EQ(game.events().names("toast").size(), 1);
}

}  // namespace
}  // namespace hm::test
