/*
 * Plays the word search by dragging over its grid, then checks hints, the card after a solved
 * level, and levels that are at the edge of the range or malformed. The player finds the hidden
 * words and their cells, so tests can drag a word exactly, shakily, backwards or in part. Outcomes
 * show in the label, the sounds, the stored counts and the reports. Taking the recorded events
 * empties them, so a list of sounds or reports covers what happened since the last taking.
 */
#include "platform/services/files.h"
#include "platform/services/image_codec.h"
#include "platform/ui/canvas.h"
#include "platform/ui/view.h"
#include "tests/journeys/wordsearch/fixture.h"
#include "tests/support/full_gallery.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/play/read_xml.h"

namespace hm::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using wordsearch::GameManager;

int countShown(std::string_view name) {
    return std::ranges::count(world().activeNodes(), name, &Node::name);
}

std::vector<Vec2> ringedCells() {
    std::vector<Vec2> centres;
    // All cells carry an image, and a hint shows by its colour no longer being fully transparent.
    for (Node* cell : object("BlocksContainer").children())
        if (cell->get<Image>()->color.a > 0) centres.push_back(centreOf(*cell));
    return centres;
}

std::string lettersOf(std::initializer_list<int> cells) {
    std::string letters;
    for (int cell : cells) letters += textOf(fmt::format("w{}", cell));
    return letters;
}

TEST(WordSearchBoard, TheFirstLevelIsSolvedTypedOutAndFollowedByTheSecond) {
    OnBoard game(1);
    EXPECT_THAT(game.player.hiddenWords(), ElementsAre("LAMP", "LIGHT", "PATH"));
    EXPECT_EQ(textOf("authorText_main"), "Psalm 119:105");

    game.player.find("LAMP");
    EXPECT_THAT(game.player.hiddenWords(), ElementsAre("LIGHT", "PATH"));
    EXPECT_EQ(countShown("Petals"), 3);
    game.player.find("PATH");
    game.player.find("LIGHT");
    EXPECT_EQ(countShown("Petals"), countShown("Flower"));
    EXPECT_FALSE(isShown("w1") || isShown("HintBtn"));
    // Stored as soon as the last word is found, before the verse is typed out or NextBtn is
    // tapped.
    EXPECT_EQ(stored("GlimfoldCurrentLevel"), 2);
    EXPECT_THAT(game.events().names("sound"),
                ElementsAre("right answer", "right answer", "right answer", "level complete"));

    const std::string verse = "Your word is a lamp to my feet, and a light for my path.";
    game.wait(1.51);
    // After 1.51 the typing has reached 26 characters, "Your word is a lamp to my " with the space
    // at its end. A change of typing speed breaks this line.
    EXPECT_EQ(textOf("verseText"), verse.substr(0, 26));
    game.tap("NextBtn");  // too early
    game.wait(2);
    EXPECT_EQ(textOf("verseText"), verse);
    EXPECT_EQ(textOf("authorText"), "Psalm 119:105");

    game.player.next();
    EXPECT_EQ(game.player.level(), 2);
    // The completed report carries the level solved, 1, while the other two carry 2, the level
    // that comes next.
    EXPECT_THAT(takeReports(game),
                ElementsAre("GFD_Level_Completed_Unique Level_Numbers=1",
                            "GFD_Victory_Pop_Up Next_Button_Clicked=2", "GFD_Level_Opened Level_Numbers=2"));
    game.restart();
    game.reachGameSelection();
    EXPECT_EQ(textOf("Glimfold_Completed"), "1/200");
}

TEST(WordSearchBoard, WordsAreFoundInAllEightDirectionsByAnUnsteadyFinger) {
    OnBoard game(180);
    std::set<std::pair<int, int>> directions;
    // A single level need not hold all eight directions, so they are gathered over up to 15
    // levels.
    for (int levels = 0; levels < 15 && directions.size() < 8; ++levels) {
        // Measured anew on each level, as the step below depends on the size of its cells.
        const float cell = screenBounds(object("w1")).width();
        for (const std::string& word : game.player.hiddenWords()) {
            auto path = game.player.locate(word);
            // Dividing by the cell's width and rounding gives -1, 0 or 1 on each axis. With cells
            // 60 wide, a way of (60, -60) becomes (1, -1).
            const Vec2 step = glm::round((path[1] - path[0]) / cell);
            directions.emplace(step.x, step.y);
            float wobble = 0.45f * cell;
            // The sign turns at each point, so they fall by turns to either side of the word's
            // line. With cells 60 wide the shift is 27 on both axes, less than half a cell, so
            // each point stays within its own cell.
            for (Vec2& point : path) point += Vec2(1, -1) * (wobble = -wobble);
            game.drag(path);
            ASSERT_THAT(game.player.hiddenWords(), Not(Contains(word)));
        }
        game.player.solve();
        game.player.next();
    }
    EXPECT_EQ(directions.size(), 8u);
}

TEST(WordSearchBoard, OnlyAHiddenWordReadFromItsFirstLetterIsRight) {
    OnBoard game(1);
    auto path = game.player.locate("LIGHT");
    game.drag(std::span(path).first(3));
    EXPECT_EQ(textOf("displayLabel"), "LIG");
    // The right cells from the wrong end read backwards, and that does not count.
    game.drag(std::vector(path.rbegin(), path.rend()));
    EXPECT_EQ(textOf("displayLabel"), "THGIL");

    // A drag that begins off the grid is none; one that ends off it counts up to its last cell.
    const Vec2 outside = centreOf("VerseCard");
    game.drag(std::vector{outside, path.front(), path.back()});
    game.drag(std::vector{path.front(), path.back(), outside});
    EXPECT_EQ(textOf("displayLabel"), "");
    game.drag(path);
    // The first two drags are wrong, the one begun off the grid makes no sound, the one that ends
    // off it finds LIGHT, and the last is wrong because LIGHT has been found already.
    EXPECT_THAT(game.events().names("sound"),
                ElementsAre("wrong answer", "wrong answer", "right answer", "wrong answer"));
    EXPECT_THAT(game.player.hiddenWords(), ElementsAre("LAMP", "PATH"));

    game.down(centreOf("w1"));
    game.move(centreOf("w13"));
    game.move(centreOf("w14"));  // in no line with the first
    // The grid is six cells wide, so 1, 7 and 13 stand under one another. Cell 14 is two down and
    // one across from 1, neither straight nor diagonal, and the selection stays as it was.
    EXPECT_EQ(textOf("displayLabel"), lettersOf({1, 7, 13}));
}

TEST(WordSearchHints, AHintRingsAFirstLetterAndRestsUntilThatWordIsFound) {
    OnBoard game(150);
    game.player.find(game.player.hiddenWords().front());
    game.tap("HintBtn");
    // The second tap comes while a hint is out and must cost nothing: 5 goes to 4, not 3.
    game.tap("HintBtn");
    game.wait(1);
    EXPECT_EQ(stored("GFD_HintCount"), 4);
    ASSERT_EQ(ringedCells().size(), 1u);

    const Vec2 ringed = ringedCells().front();
    const auto isHinted = [&](const std::string& word) { return game.player.locate(word).front() == ringed; };
    auto words = game.player.hiddenWords();
    // Puts the hinted word first, so words.back() is another one, provided at least two are left.
    std::ranges::partition(words, isHinted);
    ASSERT_TRUE(isHinted(words.front()));

    game.player.find(words.back());
    game.tap("HintBtn");
    // Finding some other word does not end the hint's rest, so the ring stays and the badge still
    // shows 4.
    EXPECT_THAT(ringedCells(), ElementsAre(ringed));
    EXPECT_EQ(textOf("Badge"), "4");

    game.player.find(words.front());
    EXPECT_THAT(ringedCells(), IsEmpty());
    game.tap("HintBtn");
    EXPECT_EQ(stored("GFD_HintCount"), 3);
}

TEST(WordSearchHints, WithNoneLeftAnAdGivesOne) {
    PlayerJourney game({.prepare = [] { settings().setInt("GFD_HintCount", 1); }});
    WordSearchPlayer(game).enter();
    game.tap("HintBtn");
    // At zero the badge is blank and shows no 0.
    EXPECT_EQ(textOf("Badge"), "");
    game.events().take();

    game.tap("HintBtn");
    // A tap with no hints left is reported twice, once with the level and once for the offer of an
    // ad.
    EXPECT_THAT(takeReports(game), ElementsAre("GFD_Hint_Button_Clicked Level_Number=1",
                                               "GFD_Hint_Button_Clicked Show_Reward_Ad=1"));
    game.answerPrompt(false);
    EXPECT_EQ(stored("GFD_HintCount"), 0);

    game.tap("HintBtn");
    game.watchRewardedAd();
    EXPECT_EQ(textOf("Badge"), "1");
    // The ad fills the count and rings nothing by itself; the next tap spends the hint.
    EXPECT_EQ(stored("GFD_HintCount"), 1);
    game.tap("HintBtn");
    EXPECT_EQ(stored("GFD_HintCount"), 0);
}

TEST(WordSearchHints, TheFifthLevelAddsOneToThoseLeft) {
    OnBoard game(5);
    game.tap("HintBtn");
    game.player.solve();
    game.player.next();
    // One of the 5 is spent, and solving level 5 gives one back: 5 - 1 + 1 = 5.
    EXPECT_EQ(textOf("Badge"), "5");
}

TEST(WordSearchCard, ShareAndSaveTakeThePictureWithoutTheButtonsOrTheBanner) {
    OnBoard game(1);
    game.player.solve();
    // Points on the two buttons and, below, in the bottom left corner where the banner lies. The
    // shared picture must differ from the screen at all three.
    const glm::ivec2 onNext(centreOf("NextBtn") + Vec2(0, 30)), onBack(centreOf("BackBtn") + Vec2(0, 25));
    const glm::ivec2 onBanner(4, world().screen.height - 4);
    const Bitmap screen = captureScreen();
    game.events().take();

    game.tap("ShareBtn");
    const auto shares = game.events().ofKind("share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].name, "Glimfold.png");
    EXPECT_THAT(shares[0].details.at("text"), testing::HasSubstr("Download and play now: \nGoogle play: \n"));
    const Bitmap shared = decodeImage(files().read("Glimfold.png").value()).value();
    EXPECT_EQ(shared.width, screen.width);
    for (glm::ivec2 pixel : {onNext, onBack, onBanner})
        EXPECT_NE(shared.at(pixel.x, pixel.y), screen.at(pixel.x, pixel.y));

    // Coming back from the share sheet looks like a return to the app, which must not bring up a
    // full-screen ad.
    game.pause();
    game.resume();
    game.wait(0.5);
    EXPECT_FALSE(isShown("FullScreenAd"));

    // The second picture must not catch the notice of the first.
    game.recording.now = toLocalTime({2025, 4, 3, 9, 5, 7});
    game.tap("SaveBtn");
    EXPECT_THAT(game.events().names("gallery"), ElementsAre("Glimfold_2025_4_3_9_5_7.png"));
    const std::string first = game.recording.lastSavedPicture;
    game.wait(0.5);
    EXPECT_TRUE(isShown("SaveImage_PopUp"));
    // Tapped while the notice of the first save is still up.
    game.tap("SaveBtn");
    EXPECT_TRUE(game.recording.lastSavedPicture == first);
    game.wait(1.5);
    EXPECT_FALSE(isShown("SaveImage_PopUp") || isShown("Capture_PopUp") || isShown("WaterMark"));
    // ShareBtn was tapped once, so the 2 is not a count of taps.
    EXPECT_THAT(takeReports(game), Contains("GFD_Victory_Pop_Up Share_Button_Clicked=2"));
    game.player.next();
}

TEST(WordSearchCard, NothingIsCalledSavedThatWasNot) {
    // Two cases fail for want of permission; with it granted, the full gallery is what fails.
    for (Permission permission : {Permission::Denied, Permission::ShouldAsk, Permission::Granted}) {
        OnBoard game(1, {.config = {.gallery = {.permission = permission}}});
        // Put in after the journey has set up its services.
        currentServices().gallery = std::make_unique<FullGallery>(config());
        game.player.solve();
        game.tap("SaveBtn");
        EXPECT_FALSE(game.waitUntil([] { return isShown("SaveImage_PopUp"); }, 1));
        // The buttons are left out of the picture, so a failed save has to bring them back too.
        EXPECT_TRUE(isShown("NextBtn") && isShown("BackBtn"));
    }
}

TEST(WordSearchCard, TheLastLevelHasNoNextAndOpensAgainAfterwards) {
    OnBoard game(200);
    game.player.solve();
    EXPECT_FALSE(object("NextBtn").get<Button>()->accepts());
    // The stored level runs one past the end. Entering must bring 201 back to 200, as there is no
    // level 201.
    EXPECT_EQ(stored("GlimfoldCurrentLevel"), 201);

    game.open("GameSelection");
    game.player.enter();
    EXPECT_EQ(game.player.level(), 200);
    game.open("WordSearch");
    EXPECT_EQ(game.player.level(), 200);
    // A number below the range is brought up to 1.
    GameManager::levelNumber = -3;
    game.open("WordSearch");
    EXPECT_EQ(game.player.level(), 1);
}

TEST(WordSearchBoard, AMalformedLevelIsRefusedWithThePlayerOnTheMap) {
    PlayerJourney game;
    // The first document is well-formed but holds a level that cannot be played; the second breaks
    // off inside its first tag.
    for (const char* xml :
         {"<Fernwick><level gridSize='5' verse='Be still' author='A'>CALM</level></Fernwick>", "<Fern"}) {
        wordsearch::loadLevels(xml);
        game.open("WordSearch");
        game.waitForScene("WordSearch_Levels");
    }
    EXPECT_EQ(game.events().names("toast").size(), 2u);
}

TEST(WordSearchBoard, TheLongestVerseFitsEveryScreen) {
    OnBoard game(1);
    const auto& verses = wordsearch::ReadXml::verseList;
    // Levels count from 1 and the list from 0, so a longest verse at index 41 is level 42. The
    // list is read after the game has started on level 1.
    GameManager::levelNumber =
        1 + (std::ranges::max_element(verses, {}, &std::string::size) - verses.begin());
    game.open("WordSearch");
    game.wait(1);
    game.closeInterruptions();
    for (glm::ivec2 size : {glm::ivec2(540, 1260), {1280, 720}, {540, 960}}) {
        game.resize(size.x, size.y);
        game.frame();
        EXPECT_THAT(clippedTexts(), IsEmpty());
        // Down the screen y grows, so the card has to end above the label's upper edge.
        EXPECT_LT(screenBounds(object("VerseCard")).max.y, screenBounds(object("displayLabel")).min.y);
        EXPECT_LT(screenBounds(object("GridCard")).max.y, screenBounds(object("Body")).max.y);
    }
    // The solved level shows the verse again in another layout, which has to hold the longest one
    // as well.
    game.player.solve();
    EXPECT_THAT(clippedTexts(), IsEmpty());
}

}  // namespace
}  // namespace hm::test
