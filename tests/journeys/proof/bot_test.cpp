// Every level can be won: a bot plays each game from a fresh profile to its end by presses and drags alone,
// on the shortest screen there is, and looks at every label on the way.
#include "platform/core/log.h"
#include "tests/journeys/proof/players.h"
#include "tests/journeys/proof/way_out.h"
#include "tests/journeys/sentence/player.h"
#include "tests/journeys/verse/player.h"
#include "verse/handoff.h"
#include "verse/rules/progress.h"

namespace hm::test {
namespace {

struct Bot : testing::Test {
    Bot() {
        game.frameLength = 1.0 / 20;
        log::setThreshold(log::Level::Error);
    }

    void play(int levels) {
        for (int level = 1; level <= levels; ++level) {
            ASSERT_THAT(clippedTexts(), testing::IsEmpty()) << "on the board of level " << level;
            ASSERT_TRUE(solveLevel(game)) << "level " << level << " opened " << sceneName();
            ASSERT_THAT(clippedTexts(), testing::IsEmpty()) << "once level " << level << " is solved";
            nextLevel(game);
            game.events().take();
        }
    }

    // What game selection says of a game after a restart.
    std::string progress(std::string_view label) {
        game.restart();
        game.reachGameSelection();
        return textOf(label);
    }

    PlayerJourney game{{.screen = {540, 960}}};
};

TEST_F(Bot, WinsEveryCategory) {
    enterGame(game, "Play_Categories");
    for (int category = 1; category <= verse::kCategoryCount && !HasFailure(); ++category) {
        SCOPED_TRACE(verse::titleOf(category));
        if (category > 1) game.tap(fmt::format("Cat_{}", category));
        if (category > 4) game.watchRewardedAd();
        VersePlayer(game).waitForBoard();
        play(verse::progress::packagedLevels(category));
        ASSERT_EQ(sceneName(), "Cat_selection");
    }
    EXPECT_EQ(progress("Cat_Completed"), "38/38");
}

TEST_F(Bot, WalksTheWholePath) {
    enterGame(game, "Play_Path");
    play(20);
    for (int reached = 20; reached < verse::TotalPathLevels && !HasFailure(); reached += 50) {
        SCOPED_TRACE(reached);
        game.tap(fmt::format("Level_{}", reached + 1));
        game.watchRewardedAd();

        // The frontier moves only as a level is finished, so the last one is played again.
        game.tap(fmt::format("Level_{}", reached));
        VersePlayer(game).waitForBoard();
        play(1 + std::min(50, verse::TotalPathLevels - reached));
        ASSERT_EQ(sceneName(), "RandomPath");
    }
    EXPECT_EQ(progress("Path_Completed"), "1599/1600");
}

TEST_F(Bot, WinsEveryCrossword) {
    enterGame(game, "Play_Crossword");
    play(201);
    EXPECT_EQ(progress("Crossword_Completed"), "201/201");
}

TEST_F(Bot, WinsEveryWordSearch) {
    enterGame(game, "Play_WordSearch");
    play(199);
    solveLevel(game);
    EXPECT_THAT(clippedTexts(), testing::IsEmpty());
    EXPECT_EQ(progress("Glimfold_Completed"), "200/200");
}

TEST_F(Bot, BuildsEverySentence) {
    for (int category = 1; category <= 6 && !HasFailure(); ++category) {
        SCOPED_TRACE(category);
        SentencePlayer(game).enterCategory(category);
        play(20);
        leaveScene(game);
    }
    EXPECT_EQ(progress("Strandory_Completed"), "114/120");  // a category's count stops at 19
}

}  // namespace
}  // namespace hm::test
