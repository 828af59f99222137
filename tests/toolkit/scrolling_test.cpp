/*
 * Tests views that settle on pages, nested views and the centring of a child in a list. The
 * fixture builds a sideways view and plays swipes as a series of pointer moves, so both the
 * distance and the speed of a swipe decide the page. Tests of a snapping view wait until its lerp
 * flag clears before they compare positions; the bubble view is given a fixed time instead.
 * Normalized positions run from 0 at the first page to 1 at the last, so five pages lie 0.25
 * apart.
 */
#include "tests/stage/test_stage.h"
#include "theme/widgets.h"
#include "toolkit/audio/sound.h"
#include "toolkit/scrolling/bubble_scroll.h"
#include "toolkit/scrolling/scroll_rect_ex.h"
#include "toolkit/scrolling/snap_scroll_rect.h"
#include "toolkit/utils/screen_tests.h"

namespace hm::test {
namespace {

class Scrolling : public testing::Test {
protected:
    // A sideways view in the middle of the screen.
    ScrollView& pagedView(float width, int pages) {
        auto& view =
            stage.canvas().addChild("View").place(anchor::kCentre, {0, 0}, {width, 600}).add<ScrollView>();
        view.horizontal = true;
        view.vertical = false;
        // Both horizontal anchors sit at the middle, so sizeDelta.x is the full width of the
        // content, while the height follows the view.
        view.content = view.node().addChild("Content").span({0.5f, 0}, {0.5f, 1});
        view.content->sizeDelta.x = width * pages;
        for (int page = 0; page < pages; ++page) view.content->addChild("Page");
        return view;
    }

    // From the middle of the screen, at an even speed.
    void swipe(Vec2 by, double seconds) {
        const Vec2 from{360, 640};
        // One move is made per frame, and the last one ends exactly at from + by. A time shorter
        // than a frame gives no moves, only a press and a release.
        const int steps = static_cast<int>(seconds / Stage::kFrame);
        stage.down(from);
        for (int step = 1; step <= steps; ++step) stage.move(from + by * (static_cast<float>(step) / steps));
        stage.up();
    }

    // Above the view, out of the way of the swipes.
    Button& button(std::string name, float x) {
        return theme::at(theme::quietButton(stage.canvas(), std::move(name), "", 200), anchor::kTop,
                         {x, -100});
    }

    TestStage stage;
};

TEST_F(Scrolling, SwipesChooseTheirPage) {
    SnapScrollRect snap;
    // Five points lie at 0, 0.25, 0.5, 0.75 and 1. The value 0.625 is midway between two of them
    // and goes to the lower page.
    snap.InitPoints(5);
    EXPECT_EQ(snap.FindNearest_SlowSwipe(0.6f, snap.points), 2);
    EXPECT_EQ(snap.FindNearest_SlowSwipe(0.625f, snap.points), 2);

    snap.index = 1;
    // A flick that stops just past a page stays there, as 0.28 does for page 1 at 0.25, while 0.31
    // goes on to page 2. Backwards, 0.22 and 0.19 part in the same way. Stops beyond either end
    // give the first or last page.
    const std::tuple<int, float, int> flicks[] = {{1, 0.28f, 1},  {1, 0.31f, 2}, {1, 0.53f, 2},
                                                  {1, 0.77f, 4},  {1, 1.1f, 4},  {-1, 0.22f, 1},
                                                  {-1, 0.19f, 0}, {-1, -0.2f, 0}};
    for (const auto& [direction, stopsAt, page] : flicks) {
        snap.direction = direction;
        EXPECT_EQ(snap.FindNearest_FastSwipe(stopsAt, snap.points), page) << stopsAt;
    }
}

TEST_F(Scrolling, ASnappingViewFollowsTheFingerAndComesToRestOnAPage) {
    ScrollView& view = pagedView(500, 5);
    auto& snap = view.node().add<SnapScrollRect>(5);
    snap.scaleItem.enabled = true;
    for (int page = 0; page < 5; ++page)
        snap.indicators.push_back(stage.canvas().addChild(fmt::format("Dot_{}", page)));
    snap.SetPage(-1);

    // Slow swipes go to the nearest page: 200 of 500 is 0.4 of a page and falls back, 300 is 0.6
    // and moves on. The quick ones turn a page with only 120. Each swipe starts from the page
    // where the one before ended.
    const std::tuple<float, double, int> swipes[] = {
        {-200, 0.5, 0}, {-300, 0.5, 1}, {-120, 0.08, 2}, {120, 0.08, 1}};
    for (const auto& [distance, seconds, page] : swipes) {
        swipe({distance, 0}, seconds);
        // Gives the view time to start moving, so that a lerp not yet begun isn't taken for a
        // finished one.
        stage.wait(0.2);
        ASSERT_TRUE(stage.waitUntil([&] { return !snap.lerp; }, 20));
        stage.wait(0.3);
        EXPECT_NEAR(view.normalizedPosition().x, page * 0.25f, 1e-5);
        EXPECT_EQ(view.content->child(page).scale, Vec3(1.2f));
    }
    // Page 9 is past the end and becomes the last, 4. The dot of the page just left must be
    // hidden.
    snap.MoveToPage(9);
    EXPECT_TRUE(isShown("Dot_4"));
    EXPECT_FALSE(isShown("Dot_1"));

    // A single page leaves no distance between points, and a quick swipe must still end on page 0.
    snap.InitPoints(1);
    swipe({-120, 0}, 0.08);
    stage.wait(0.2);
    EXPECT_EQ(snap.index, 0);
}

TEST_F(Scrolling, ASnappingViewsButtonsTurnOnePageAndClickEachTime) {
    ScrollView& view = pagedView(500, 3);
    stage.canvas().add<Sound>();
    auto& snap = view.node().add<SnapScrollRect>(3);
    snap.tabName = theme::label(stage.canvas(), "PageName", "", theme::bold(30));
    snap.tabNamePrefix = "Page ";
    snap.SetPage(0);
    button("Next", 150).onClick(snap, &SnapScrollRect::NextPage);
    button("Previous", -150).onClick(snap, &SnapScrollRect::PreviousPage);

    // The third tap asks for a page past the end. The view stays on 2, but the tap still clicks,
    // which is why four sounds are expected. The label counts from 1.
    const std::tuple<const char*, int> taps[] = {{"Next", 1}, {"Next", 2}, {"Next", 2}, {"Previous", 1}};
    for (const auto& [name, page] : taps) {
        stage.tap(name);
        ASSERT_TRUE(stage.waitUntil([&] { return !snap.lerp; }, 20));
        EXPECT_NEAR(view.normalizedPosition().x, page * 0.5f, 1e-5) << name;
        EXPECT_EQ(textOf("PageName"), fmt::format("Page {}", page + 1));
    }
    EXPECT_EQ(stage.events().names("sound"), std::vector<std::string>(4, "back button"));
}

TEST_F(Scrolling, ATapOnTheContentGoesToTheItemUnderIt) {
    ScrollView& view = pagedView(500, 2);
    // With the pivot at the left edge and page 0 shown, the content starts where the view does, at
    // (720 - 500) / 2 = 110. Five items share 1000, so each is 200 wide, and 450 / 200 falls in
    // item 2.
    view.content->pivot.x = 0;
    auto& taps = view.content->add<ScrollViewContent>();
    taps.numItems = 5;
    taps.snapScroll = view.node().add<SnapScrollRect>(5);
    taps.snapScroll->SetPage(0);
    stage.tap(Vec2(110 + 450, 640));
    EXPECT_EQ(taps.snapScroll->index, 2);
}

TEST_F(Scrolling, ABubbleViewLaysOutItsPagesAndTurnsOneForAFastSwipeOrAButton) {
    // The fraction in the width is deliberate input: pages must land on whole positions 500 apart,
    // with the middle one at 0.
    ScrollView& view = pagedView(500.7f, 3);
    auto& bubble = view.node().add<bubbleScroll>();
    bubble.selectedPage = Sprite(Bitmap(1, 1));
    bubble.unselectedPage = Sprite(Bitmap(1, 1));
    bubble.pageSelectionIcons = stage.canvas().addChild("Icons");
    for (int page = 0; page < 3; ++page)
        bubble.pageSelectionIcons->addChild("Icon").add<Image>(bubble.unselectedPage);
    bubble.nextButton = button("Next", 150).node();
    bubble.prevButton = button("Previous", -150).node();
    stage.frame();
    EXPECT_EQ(view.content->child(0).anchoredPosition.x, -500);
    EXPECT_EQ(view.content->child(2).anchoredPosition.x, 500);

    // A distance of 0 is a tap on the button of that name instead.
    const std::tuple<float, double, int, const char*> swipes[] = {
        {-130, 0.6, 0, ""},    {-130, 0.2, 1, ""},    {130, 0.2, 0, ""},
        {-900, 0.2, 2, ""},    {0, 0, 2, "Next"},     {0, 0, 1, "Previous"},
        {0, 0, 0, "Previous"}, {0, 0, 0, "Previous"}, {0, 0, 1, "Next"}};
    for (const auto& [distance, seconds, page, name] : swipes) {
        if (distance == 0)
            stage.tap(name);
        else
            swipe({distance, 0}, seconds);
        stage.wait(1.5);
        // The content is centred, so the first of three pages shows at 500, the second at 0 and
        // the last at -500.
        EXPECT_NEAR(view.content->anchoredPosition.x, 500 - 500 * page, 0.5);
        for (int icon = 0; icon < 3; ++icon)
            EXPECT_EQ(bubble.pageSelectionIcons->child(icon).get<Image>()->sprite == bubble.selectedPage,
                      icon == page);
    }
}

TEST_F(Scrolling, ANestedViewHandsOnDragsAcrossItsDirection) {
    ScrollView& outer = pagedView(500, 3);
    auto& inner = outer.content->addChild("Inner").fill().add<ScrollRectEx>();
    inner.content = inner.node().addChild("List").bandAtTop(0, 2000);
    // Without inertia the contents stop where the finger lets go, so the distance moved can be
    // compared with the swipe.
    outer.inertia = inner.inertia = false;
    const Vec2 listAt = inner.content->anchoredPosition;

    // Mostly sideways, so the outer view takes the whole drag and the list must ignore even its 40
    // of height. The next swipe is the reverse. Screen y grows downwards and anchored y upwards,
    // so a swipe of -200 raises the list by 200.
    swipe({-200, -40}, 0.1);
    const Vec2 pagesAt = outer.content->anchoredPosition;
    EXPECT_NEAR(pagesAt.x, -200, 1);
    EXPECT_EQ(inner.content->anchoredPosition, listAt);

    swipe({-40, -200}, 0.1);
    EXPECT_EQ(outer.content->anchoredPosition, pagesAt);
    EXPECT_NEAR(inner.content->anchoredPosition.y, listAt.y + 200, 1);
}

TEST_F(Scrolling, AChildIsCentredAsFarAsTheEndsAllow) {
    auto& view = stage.canvas().addChild("View").place(anchor::kCentre, {0, 0}, {300, 400}).add<ScrollView>();
    view.content = view.node().addChild("Content").place(anchor::kTop, {7, 0}, {300, 2000});
    for (float y : {-100, -900, 900, -1950}) view.content->addChild("Row").anchoredPosition.y = y;

    // Row 1 is 900 down and half the view is 200, so the content moves 700. Index -3 becomes row
    // 0, which would need -100 and is held at 0; 9 becomes row 3, which would need 1750 and is
    // held at 2000 - 400 = 1600. With direction 1 the sign is mirrored for a row at +900. The
    // content's x of 7 must not change.
    const std::tuple<int, int, float> cases[] = {{1, 0, 700}, {-3, 0, 0}, {9, 0, 1600}, {2, 1, -700}};
    for (const auto& [index, direction, y] : cases) {
        CUtils::ShowChildInScrollView(view, index, nullptr, direction);
        EXPECT_EQ(view.content->anchoredPosition, Vec2(7, y));
    }
}

}  // namespace

}  // namespace hm::test
