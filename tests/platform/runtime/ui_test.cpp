/*
 * Covers the way from input to screen: pointer and key events, scrolling, text fields, text
 * layout, and the pictures and shapes drawn in the end. Input cases queue events or use the
 * stage's gestures, run frames and count clicks. Drawing cases read single pixels from a capture,
 * where places are given by the centre of a node. The last ones check which picture sizes are
 * decoded and that tiles out of view add nothing to the draw list.
 */
#include "platform/render/software_renderer.h"
#include "platform/render/sprite.h"
#include "platform/services/image_codec.h"
#include "platform/services/resources.h"
#include "platform/services/services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/view.h"
#include "tests/stage/test_stage.h"
#include "theme/level_grid.h"
#include "theme/popup.h"

namespace hm::test {
namespace {

TEST(Pointer, AButtonActsOnlyWhenUncoveredEnabledAndLetGoOnItself) {
    TestStage stage;
    int clicks = 0;
    Button& button = theme::mainButton(stage.canvas(), "Go", "Go").onClick([&] { ++clicks; });
    stage.tap("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pointerEvents().selected(), &button.node());

    // Three attempts that must not count: letting go away from the button, tapping it while
    // disabled, and tapping it under a popup. The count stays at the 1 from the plain tap.
    stage.drag(std::array{centreOf("Go"), Vec2(5, 5)});
    button.setEnabled(false);
    stage.tap("Go");
    button.setEnabled(true);
    Node& cover = theme::popup(stage.canvas(), "Cover").root;
    cover.setSiblingIndex(0);  // its sorting order keeps it in front
    stage.tap("Go");
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, TwoTapsThatArriveWithinOneFrameBothCount) {
    TestStage stage;
    int clicks = 0;
    theme::mainButton(stage.canvas(), "Go", "Go").onClick([&] { ++clicks; });
    // All four events are queued before any frame runs. Looking just at the final state of the
    // pointer would lose both taps.
    for (auto kind : {InputEvent::Kind::Press, InputEvent::Kind::Release, InputEvent::Kind::Press,
                      InputEvent::Kind::Release})
        input().queue({kind, centreOf("Go")});
    stage.wait(0.1);
    EXPECT_EQ(clicks, 2);
}

TEST(Pointer, NothingThatArrivesInTheBackgroundIsPlayedOnReturn) {
    TestStage stage;
    int clicks = 0;
    theme::mainButton(stage.canvas(), "Go", "Go").onClick([&] { ++clicks; });
    // The press begins before the pause and its release never arrives, so the game must let go of
    // it by itself.
    stage.down(centreOf("Go"));
    stage.pause();
    for (int tap = 0; tap < 3; ++tap) stage.tap(centreOf("Go"));
    stage.back();
    stage.resume();
    stage.wait(0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(input().held) << "the finger that was down as the game left is let go";
    stage.tap(centreOf("Go"));
    EXPECT_EQ(clicks, 1);
}

TEST(Pointer, AnOverlayTakesTheBackKeyFromTheScreenBelow) {
    TestStage stage;
    int caught = 0;
    BackKeyCatcher& catcher = stage.canvas().add<BackKeyCatcher>([&] { ++caught; });
    const auto reachesScreen = [&] {
        input().queue({InputEvent::Kind::BackDown});
        stage.frame();
        // Read straight after the frame that handled the key: false means that the catcher
        // consumed it.
        return input().backPressed;
    };
    EXPECT_FALSE(reachesScreen());
    catcher.destroy();
    EXPECT_TRUE(reachesScreen());
    EXPECT_EQ(caught, 1);
}

TEST(ScrollView, DragsInsteadOfClickingCoastsSpringsBackAndAnswersTheWheel) {
    TestStage stage;
    ScrollView& view = theme::scrollView(stage.canvas());
    theme::Grid grid(view, "Content");
    int clicks = 0;
    for (int i = 1; i <= 200; ++i)
        theme::levelTile(grid, fmt::format("Level_{}", i), i).onClick([&] { ++clicks; });
    // A reference to the live position, so every later check sees the current scroll without
    // asking again.
    const float& scrolled = grid.content.anchoredPosition.y;

    const Vec2 start = centreOf("Level_21");
    // The finger moves 60 pixels, starting on a tile. A scroll beyond 200 can therefore come only
    // from coasting, and the tile must not take the gesture as a click.
    stage.drag(std::array{start, start - Vec2(0, 20), start - Vec2(0, 40), start - Vec2(0, 60)});
    stage.wait(4);
    EXPECT_GT(scrolled, 200);
    EXPECT_EQ(view.velocity.y, 0);
    EXPECT_EQ(clicks, 0);

    // The wheel turns back past the top, where the position must settle at 0.
    stage.wheel({300, 300}, 100);
    stage.wait(1);
    EXPECT_NEAR(scrolled, 0, 0.01);
    stage.down({300, 300});
    stage.move({300, 700});
    // At the top the content gives way to a pull of 400 pixels, but by less than the finger
    // travels, and it springs back after release.
    EXPECT_THAT(scrolled, testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
    stage.up();
    stage.wait(2);
    EXPECT_NEAR(scrolled, 0, 0.01);

    // The view was at the top, so the tap must first have scrolled down to the last tile; a
    // normalized position of 0 is the bottom.
    stage.tap("Level_200");
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.normalizedPosition().y, 0, 0.001);
}

TEST(InputField, TakesWholeCharactersOnlyWhileFocused) {
    TestStage stage;
    InputField& field = theme::inputField(stage.canvas(), "Field", "Name");
    stage.type("ignored");
    stage.tap("Field");
    stage.type("Zoë");
    // The last letter takes two bytes in UTF-8, and one erase must remove both.
    input().queue({InputEvent::Kind::Erase});
    stage.frame();
    EXPECT_EQ(field.text(), "Zo");
}

TEST(Text, WrapsShrinksAndKnowsItsTags) {
    TestStage stage;
    Text& text = theme::label(stage.canvas(), "Text", "Be still", theme::bold(40));
    const float width = text.preferredWidth();
    // The tags, including the stray closing one, add no width. A third of the width right of the
    // centre lies in "still", while 5 in from the left edge lies in "Be", outside the link.
    text.text = "<color=blue><u>Be</u></color></u> <link=calm>still</link>";
    EXPECT_EQ(text.preferredWidth(), width);
    EXPECT_EQ(text.linkAt({width / 3, 0}), "calm");
    EXPECT_EQ(text.linkAt({-width / 2 + 5, 0}), "");
    // Only known tags are removed; a lone '<' and the unknown <b> remain as text.
    EXPECT_EQ(withoutTags("1 < 2 <b> “<u>é</u>”"), "1 < 2 <b> “é”");

    text.text = "Be s";
    // Letters still to be revealed count towards the width, so a line does not shift while it is
    // being typed out.
    text.unrevealed = "till";
    EXPECT_EQ(text.preferredWidth(), width);

    const float oneLine = text.preferredHeight();
    // At 80% of the width the text needs two lines, and at size 40 those are taller than 45. It
    // fits only by shrinking, which at half the width is no longer enough.
    text.node().place(anchor::kCentre, {0, 0}, {width * 0.8f, 45});
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * oneLine);
    EXPECT_FALSE(text.overflows());
    text.node().sizeDelta.x = width / 2;
    EXPECT_TRUE(text.overflows());
}

TEST(Text, CentredLinesAreEvenedOutWithoutAddingOne) {
    TestStage stage;
    const Font& font = *Font::named(theme::bold(1).font);
    const char* words = "one one one one one one one one";
    // Just too narrow for one line. Filling the first line greedily would give seven words and
    // one; evening out gives four and four.
    const float room = layOutText(font, words, {}).width - 0.1f;
    const auto lines = layOutText(font, words, {.wrapWidth = room, .evenLines = true}).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].width, lines[1].width);
}

TEST(Drawing, HonoursOrderAlphaMasksAndSmoothsEdges) {
    TestStage stage;
    Node& front = stage.canvas().addChild("front").place(anchor::kTopLeft, {50, -50}, {100, 100});
    front.add<Image>(Color{1, 0, 0}, kRound);
    // The mask is added later and covers this node, so only the sorting order brings it to the
    // front.
    front.sortingOrder = 5;
    Node& mask = stage.canvas().addChild("mask").place(anchor::kTopLeft, {100, -100}, {200, 200});
    mask.clipsChildren = true;
    mask.alpha = 0.5f;
    mask.addChild("big").place(anchor::kCentre, {0, 0}, {900, 900}).add<Image>(Color{0, 0, 1});

    const Bitmap shot = captureScreen();
    EXPECT_EQ(shot.at(50, 50), (Pixel{255, 0, 0, 255}));
    for (int i = 100; i < 200; ++i)
        ASSERT_NEAR(shot.at(i, i).b, 128, 2) << "a seam between triangles at " << i;
    EXPECT_EQ(shot.at(201, 150), (Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(std::ranges::any_of(shot.pixels, [](Pixel p) { return p.r > 80 && p.r < 170; }));

    // The region begins 20 pixels left of the screen and is cut to the 60 that exist.
    EXPECT_EQ(captureRegion({{-20, 40}, {60, 60}}).width, 60);
    const Bitmap alone = captureObject(front, 300);
    EXPECT_EQ(alone.height, 300);
    // On the screen the blue mask lies behind this corner of the round shape; captured alone, the
    // corner is black.
    EXPECT_EQ(alone.at(2, 2), (Pixel{0, 0, 0, 255}));
}

TEST(Drawing, BoxesThatMeetOffThePixelGridShowNoSeam) {
    for (const Corners upper : {Corners(0), Corners{40, 40, 0, 0}}) {
        TestStage stage;
        // The boxes meet at 200.4, so the upper covers 0.4 of that pixel row and the lower 0.6.
        // Blending the two parts separately at alpha 0.6 would give about 131 instead of 153, a
        // visible line.
        for (const float centre : {150.4f, 250.4f})
            stage.canvas()
                .addChild("box")
                .place(anchor::kTopLeft, {200, -centre}, {200, 100})
                .add<Image>(Color{1, 0, 0, 0.6f}, centre < 200 ? upper : Corners(0));

        const Bitmap shot = captureScreen();
        for (int y = 110; y < 290; ++y)
            ASSERT_NEAR(shot.at(200, y).r, shot.at(200, 150).r, 2) << "at row " << y;
    }
}

TEST(Drawing, ShowsPicturesUprightCroppedGreyedAndSliced) {
    TestStage stage;
    Bitmap source(4, 4, {0, 0, 255, 255});
    // The first eight pixels are the upper two rows, so the picture is red above and blue below.
    std::fill_n(source.pixels.begin(), 8, Pixel{255, 0, 0, 255});
    Node& node = stage.canvas().addChild("picture").place(anchor::kCentre, {0, 0}, {100, 100});
    Image& image = node.add<Image>(Sprite(source));
    const auto at = [&](int x, int y) { return captureObject(node, 100).at(x, y); };
    EXPECT_EQ(at(50, 10).r, 255);
    EXPECT_EQ(at(50, 90).b, 255);

    image.fillAmount = 0.5f;
    EXPECT_EQ(at(75, 10).r, 0);
    image.fillAmount = 1;
    // Unsliced, y 30 falls in the second source row, which is red. With the top three rows kept
    // out of the stretching, it falls in the fourth, which is blue.
    image.slices = Insets{.top = 3};
    EXPECT_EQ(at(50, 30).r, 0);
    image.grey = true;
    EXPECT_EQ(at(50, 90).r, at(50, 90).b);
}

// Serves one 400 by 200 picture without any file: as a JPEG under "photo", and as a PNG under any
// other name.
struct TwoPictures : Resources {
    std::optional<std::filesystem::path> locate(std::string_view) const override { return {}; }
    std::optional<std::string> read(std::string_view path) const override {
        const Bitmap picture(400, 200, {0, 90, 0, 255});
        return path == "photo" ? encodeJpeg(picture) : encodePng(picture);
    }
};

TEST(Drawing, APictureIsDecodedNoLargerThanItIsDrawnAndAPngOnlyByHalves) {
    TestStage stage;
    currentServices().resources = std::make_unique<TwoPictures>();
    const struct {
        float drawnWidth;
        int jpegWidth, pngWidth;
    } cases[] = {{1000, 400, 400}, {400, 400, 400}, {250, 250, 400}, {100, 100, 100}, {10, 50, 50}};
    for (const auto& [drawn, jpeg, png] : cases) {
        EXPECT_EQ(Sprite("photo").picture(drawn)->bitmap.width, jpeg) << drawn;
        EXPECT_EQ(Sprite("plain").picture(drawn)->bitmap.width, png) << drawn;
    }
    EXPECT_EQ(Sprite("photo").bitmap().width, 400);

    // A frame first notes what it lacks, and then has it all.
    {
        const NotingPictures noting;
        EXPECT_FALSE(Sprite("photo").picture(300));
        EXPECT_FALSE(Sprite("plain").picture(300, true));
        // Width 100 was decoded by the cases above, so it is there at once. The two requests
        // before it are only noted, and decoding them leaves nothing for a second call.
        EXPECT_TRUE(Sprite("photo").picture(100));
    }
    EXPECT_TRUE(decodeNotedPictures());
    EXPECT_FALSE(decodeNotedPictures());
    EXPECT_EQ(Sprite("photo").picture(300)->bitmap.width, 300);
    EXPECT_EQ(Sprite("plain").picture(300, true)->bitmap.at(0, 0).r, 52);  // green made grey
}

TEST(Drawing, AStillScreenRepeatsItselfAndWhatIsScrolledAwayCostsNothing) {
    TestStage stage;
    theme::Grid grid(theme::scrollView(stage.canvas()), "Content");
    const auto drawn = [&](int tiles) {
        // Tiles add up over the calls, 60 and then 1060. The lists can be equal only if the tiles
        // beyond the visible part are left out.
        for (int i = 0; i < tiles; ++i) theme::levelTile(grid, "Tile", 8);
        stage.frame();
        DrawList list;
        drawScreen(list);
        return list;
    };
    const DrawList few = drawn(60);
    EXPECT_EQ(few.batches.size(), 1);
    EXPECT_TRUE(drawn(1000) == few);
}

}  // namespace
}  // namespace hm::test
