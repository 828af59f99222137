/*
 * Checks the sentence game's home screen: its drawer of verses, the path of levels, daily gifts,
 * quests and settings. Most tests start there through AtSentenceHome; the others arrive by
 * finishing a level, as a player would. Time is moved by advancing the recorded clock and opening
 * the scene again, since that is when the day is checked. Results are read from the screen and
 * from the stored values, so what is shown and what is kept must agree.
 */
#include "platform/scene/world.h"
#include "platform/services/audio.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "tests/journeys/sentence/sentence_journey.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens the home screen that many hours later, and waits for its check of the day.
void visitHome(SentenceJourney& game, double hoursLater) {
    // The clock counts in seconds, so 24 hours add 86,400. It moves before the scene opens,
    // because the check made on opening must already see the new time.
    game.recording.advanceClock(hoursLater * 3600);
    game.open("LevelSelect_Scene");
    game.wait(1.2);
}

class AtSentenceHome : public SentenceJourney {
public:
    explicit AtSentenceHome(Stored values = {}, Config config = {})
        : SentenceJourney(values, std::move(config)) {
        visit();
    }

    // Without an argument the scene is simply opened again at the same time, which makes it read
    // the stored values afresh.
    void visit(double hoursLater = 0) { visitHome(*this, hoursLater); }

    // Offsets are measured from the starting point, not from the previous one. The pause
    // afterwards lets the movement come to rest before positions are compared.
    void pull(std::string_view name, std::initializer_list<Vec2> offsets) {
        std::vector<Vec2> path{centreOf(name)};
        for (Vec2 offset : offsets) path.push_back(path.front() + offset);
        drag(path);
        wait(1);
    }
};

std::string box(int verse) {
    return fmt::format("Category_0_Hope/Verse_{}", verse);
}

bool isTicked(std::string_view block) {
    return object(block).find("Tick")->isActive();
}

// An x for each day's gift that carries a tick, and a dot for each other.
std::string tickedDays() {
    std::string ticks;
    for (int day = 1; day <= 7; ++day) ticks += isTicked(fmt::format("Btn{}", day)) ? 'x' : '.';
    return ticks;
}

// Adds up the three balances, so a gift's worth can be measured without knowing which of them it
// goes to.
int allBalances() {
    return storedNumber("QTN_Coins") + storedNumber("QTN_FreeHints") +
           settings().getInt("FreeTileRevealHints", 0);
}

TEST(SentenceHome, IsReachedByPlayAgainAndLeftByTheBackKey) {
    // Run once from a category's first level and once from its last, as the way home must work
    // from both.
    for (const char* progress : {"0", "19"}) {
        SentenceJourney game({{"QTN_LevelsCompleted", progress}});
        game.player.enterCategory(1);
        game.player.solve();
        game.press("PlayAgainBtn");
        game.closeInterruptions();
        EXPECT_EQ(sceneName(), "LevelSelect_Scene");
        EXPECT_THAT(clippedTexts(), IsEmpty());
        // The drawer may be open on arrival, so it is closed first to start the round from the
        // same state.
        if (isShown("SlideDown")) game.press("SlideDown");
        for (const char* opener : {"GiftBtn", "QuestBtn", "SettingsBtn", "PathBtn", "SlideUp"}) {
            game.press(opener);
            EXPECT_THAT(clippedTexts(), IsEmpty());
            // With something open, the back key closes only that and stays on the scene; with
            // nothing open, further down, it leaves for the category list.
            game.back();
            game.wait(1);
            ASSERT_EQ(sceneName(), "LevelSelect_Scene") << opener;
        }
        game.back();
        game.waitForScene("QTN_Cat_selection");
    }
}

TEST(SentenceDrawer, FollowsTheLastStepOfADragAndItsRowsScrollBothWays) {
    AtSentenceHome game;
    const Vec2 closed = centreOf("CategoryScreen");
    // Goes up by 300 and then back down to 200 above the start. The last step points down, so the
    // drawer stays closed although the finger ended well above where it began.
    game.pull("SlideUp", {{0, -100}, {0, -300}, {0, -200}});
    EXPECT_EQ(centreOf("CategoryScreen"), closed);

    // With the cross-promotion's icons in place they make way too.
    const Node& icon = object("MoreAppsCanvas").addChild("MoreApps").addChild("Icon_1");
    game.press("SlideUp");
    EXPECT_LT(centreOf("CategoryScreen").y, closed.y - 400);
    EXPECT_EQ(icon.alpha, 0);

    const Vec2 first = centreOf(box(2));
    // A mostly sideways drag: the row moves left, and the drift of 4 must not move the list, hence
    // the exact comparison of heights. The next pull is the same with the axes exchanged.
    game.pull(box(2), {{-20, 0}, {-60, 4}});
    EXPECT_LT(centreOf(box(2)).x, first.x - 30);
    EXPECT_EQ(centreOf(box(2)).y, first.y);
    game.pull("Hope", {{0, -20}, {4, -60}});
    EXPECT_LT(centreOf(box(2)).y, first.y - 30);

    game.pull("SlideDown", {{0, 100}, {0, 300}});
    EXPECT_NEAR(centreOf("CategoryScreen").y, closed.y, 0.01);
    EXPECT_TRUE(icon.isActiveInTree());
    EXPECT_EQ(icon.alpha, 1);
}

TEST(SentenceDrawer, OpensFinishedVersesAndKeepsItsPictures) {
    AtSentenceHome game({{"QTN_LevelsCompleted", "3"}});
    // The picture paths of all 20 verses in order. Turned into a set they must still be 20, so no
    // picture is used twice.
    const auto pictures = [] {
        std::vector<std::string> paths;
        for (int verse = 1; verse <= 20; ++verse)
            paths.push_back(object(box(verse)).get<Image>()->sprite.path());
        return paths;
    };
    const auto first = pictures();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 20);
    // An hour later the scene is built again and must show the same pictures in the same places.
    game.visit(1);
    EXPECT_EQ(pictures(), first);

    game.press("SlideUp");
    // With 3 stored, verse 2 has the button and verse 3 does not, although verse 3 can be opened
    // further down while verse 4 cannot.
    EXPECT_FALSE(object(box(3)).find("iButton")->isActive());
    game.tap(centreOf(*object(box(2)).find("iButton")));
    game.wait(1);
    EXPECT_EQ(textOf("DisplayAuthor"), "Psalm 130:5");
    game.press("ShareBtn");
    game.press("SaveBtn");
    EXPECT_THAT(game.reported("Share from i Button"), ElementsAre("Hope=2"));
    EXPECT_EQ(game.events().ofKind("share").size(), 1);
    EXPECT_EQ(game.events().ofKind("gallery").size(), 1);
    game.press("CloseBtn");

    game.press(box(4));
    EXPECT_EQ(sceneName(), "LevelSelect_Scene");
    game.press(box(3));
    EXPECT_THAT(game.reported("QTN_Level Opened"), ElementsAre("Hope=3"));
}

TEST(SentencePath, OpensAtTheNextLevelAndFollowsTheCategories) {
    AtSentenceHome game({{"QTN_LevelsCompleted", "19_7"}});
    game.press("PathBtn");
    // Numbers run on through the categories, 20 to each: 7 finished in the second make level 20 +
    // 7 + 1 = 28 the next, and it must open near the middle of the screen.
    EXPECT_NEAR(centreOf("28").y, world().screen.height / 2, 30);
    game.press("29");
    EXPECT_EQ(sceneName(), "LevelSelect_Scene");
    // 41 is the first level of the third category, open although 29 in the second is not.
    game.press("41");
    EXPECT_THAT(game.reported("QTN_Level Opened"), ElementsAre("Life=1"));
}

TEST(SentenceGifts, AWeekOfThemAndThenAGap) {
    AtSentenceHome game;
    EXPECT_EQ(textOf("Coins"), "50");
    EXPECT_FALSE(isShown("GiftPanel"));
    game.press("GiftBtn");
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(isShown("GiftPanel")) << day;
        const auto today = fmt::format("Btn{}", day);
        EXPECT_FALSE(isTicked(today));
        game.press(today);
        // The second press must pay nothing and leave the collected count at today's number.
        game.press(today);
        EXPECT_EQ(storedNumber("QTN_RewardCollectedTill"), day);
        if (day == 3) {
            // On day 3 the fifth gift is two days off and the fourth is one, which also tries both
            // the plural and the singular.
            game.tap("Btn5");
            EXPECT_EQ(textOf("GetItLater") + textOf("Unit"), "2days.");
            game.tap("Btn4");
            EXPECT_EQ(textOf("GetItLater") + textOf("Unit"), "1day.");
            // An hour later it is still the same day, so the panel stays closed until asked for,
            // and today's tick is kept.
            game.visit(1);
            EXPECT_FALSE(isShown("GiftPanel"));
            game.press("GiftBtn");
            EXPECT_TRUE(isTicked(today));
        }
        game.visit(24);
    }
    // Coins start at 50 and the week adds 20, 40 and 80, which makes 190.
    EXPECT_EQ(textOf("Coins"), "190");
    EXPECT_EQ(textOf("TileReveal"), "1");
    EXPECT_EQ(storedNumber("QTN_FreeHints"), 11);
    EXPECT_EQ(storedText("QTN_QuestsCompleted"), "0_0_0_0_0_1_0_0_0");
    // The visit after the seventh gift has already begun a new week.
    EXPECT_EQ(storedNumber("QTN_Day"), 1);

    game.visit(24);
    game.press("Btn1");
    // Staying away for 72 hours starts the week over: back to day 1, with nothing collected and no
    // panel opening by itself.
    game.visit(72);
    EXPECT_FALSE(isShown("GiftPanel"));
    EXPECT_EQ(storedNumber("QTN_Day"), 1);
    EXPECT_EQ(storedNumber("QTN_RewardCollectedTill"), 0);
}

// A new player's way in: the category list stores the first play date, and the home screen comes after a
// level. A day is missed twice: the first, and the fourth.
TEST(SentenceGifts, FromTheFirstLevelOnEachNewDayOpensThemAndEachDayPaysOnceInOrder) {
    SentenceJourney game;
    game.player.enterCategory(1);
    game.player.solve();
    game.press("PlayAgainBtn");
    game.closeInterruptions();
    game.wait(1.2);
    ASSERT_EQ(sceneName(), "LevelSelect_Scene");
    EXPECT_FALSE(isShown("GiftPanel"));
    EXPECT_EQ(storedNumber("QTN_FirstDayofDownload"), 0);

    struct Visit {
        double hoursLater;
        bool opensGifts;
        std::vector<std::pair<int, int>> taps;  // a day's gift, and what it pays in all balances together
        const char* ticksAfter;
    };
    // Gifts pay strictly in order. In the second row gift 2 pays nothing until gift 1 has paid 20,
    // then pays 1, and after that neither pays again; gift 3 is still a day away. The fourth row
    // takes nothing, so in the fifth, gift 5 has to wait for gift 4.
    const Visit visits[] = {
        {24, true, {{2, 0}}, "......."},
        {1, false, {{2, 0}, {1, 20}, {2, 1}, {2, 0}, {1, 0}, {3, 0}}, "xx....."},
        {23, true, {{3, 40}}, "xxx...."},
        {24, true, {}, "xxx...."},
        {24, true, {{5, 0}, {4, 1}, {5, 2}}, "xxxxx.."},
        {24, true, {{6, 80}}, "xxxxxx."},
        {24, true, {{7, 5}, {7, 0}}, "xxxxxxx"},
        {24, true, {{2, 0}, {1, 20}}, "x......"},
    };
    for (const Visit& visit : visits) {
        visitHome(game, visit.hoursLater);
        SCOPED_TRACE(fmt::format("day {} after {} hours", storedNumber("QTN_Day"), visit.hoursLater));
        EXPECT_EQ(isShown("GiftPanel"), visit.opensGifts);
        if (!isShown("GiftPanel")) game.press("GiftBtn");
        for (const auto& [day, pays] : visit.taps) {
            const auto block = fmt::format("Btn{}", day);
            const bool wasTicked = isTicked(block);
            const int before = allBalances();
            game.takeSounds();
            game.tap(block);
            // A gift already ticked also pays 0, but it is not a locked one, so the locked sound
            // is expected only without a tick.
            if (pays == 0 && !wasTicked) {
                EXPECT_THAT(game.takeSounds(), ElementsAre("locked level sound")) << block;
                // Only a day still to come has days to wait for.
                EXPECT_EQ(isShown("GetItLater"), day > storedNumber("QTN_Day")) << block;
            }
            game.wait(1);
            EXPECT_EQ(allBalances() - before, pays) << block;
        }
        EXPECT_EQ(tickedDays(), visit.ticksAfter);
        // Since gifts are collected in order, the number of ticks is also the last day collected.
        EXPECT_EQ(storedNumber("QTN_RewardCollectedTill"), std::ranges::count(tickedDays(), 'x'));
    }
    EXPECT_EQ(storedNumber("QTN_Day"), 1);
}

TEST(SentenceQuests, AreEarnedInPlayAndPaidOnce) {
    // The count for a quest is 0 while open and 2 once claimed. The quests stored as 2 here are
    // settled, so they cannot be what lights the badge.
    SentenceJourney game({{"QTN_LevelsCompleted", "4"}, {"QTN_QuestsCompleted", "2_0_0_0_2_0_0_0_0"}});
    game.player.enterCategory(1);
    game.player.solve();
    game.press("PlayAgainBtn");
    EXPECT_TRUE(isShown("Badge"));
    game.press("QuestBtn");
    const std::pair<const char*, const char*> taps[] = {
        {"Quest_9", "Quest Not Completed"}, {"Quest_3", "Claimed"}, {"Quest_3", "Quest already Claimed"}};
    for (const auto& [block, status] : taps) {
        game.press(block);
        EXPECT_EQ(textOf("QuestStatus"), status);
    }
    EXPECT_TRUE(isTicked("Quest_3"));
    EXPECT_EQ(storedNumber("QTN_FreeHints"), 8);
    EXPECT_EQ(storedText("QTN_QuestsCompleted"), "2_0_2_0_2_0_0_0_0");
    game.press("CloseBtn");
    // Quest 3 was the one waiting; once it is claimed, the badge must go.
    EXPECT_FALSE(isShown("Badge"));
}

TEST(SentenceSettings, SwitchTheSoundsTheMusicAndTheAds) {
    AtSentenceHome game({}, {.hosts = {.site = "https://games.example"}});
    settings().setString("MusicPref", "On");
    EXPECT_FALSE(isShown("privacyPopup"));
    game.press("SettingsBtn");
    EXPECT_EQ(audio().music().track, "Music/Sentence");
    EXPECT_FALSE(audio().music().muted);
    game.press("MusicBtn");
    EXPECT_TRUE(audio().music().muted);
    EXPECT_THAT(game.reported("Music"), ElementsAre("Status=OFF"));

    game.press("SoundsBtn");
    // Emptied after the switch, so that any sound of the switching itself is not held against the
    // silent presses that follow.
    game.takeSounds();
    game.press("NonPersonalizeButton");
    game.press("TermsLink");
    game.press("CloseBtn");
    EXPECT_EQ(storedText("AdvetisementStatus"), "nonpersonalized");
    EXPECT_THAT(game.reported("Advertisement Status Clicked"), ElementsAre("Status=Non Personalized"));
    EXPECT_EQ(game.events().names("link").size(), 1);
    EXPECT_THAT(game.takeSounds(), IsEmpty());

    // Without a stored choice the next visit asks again. The button alone must store nothing; the
    // toggle has to be set first.
    settings().erase("AdvetisementStatus");
    game.visit();
    game.press("Privacy_Button");
    EXPECT_EQ(storedText("AdvetisementStatus"), "absent");
    game.tap("Privacy_Toggle");
    game.press("Privacy_Button");
    EXPECT_EQ(storedText("AdvetisementStatus"), "personalized");
    EXPECT_FALSE(isShown("privacyPopup"));
}

}  // namespace
}  // namespace hm::test
