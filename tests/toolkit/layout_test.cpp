/*
 * Checks how cameras, canvases and rectangles fit themselves to a screen, along with helpers that
 * ask what is seen or under the pointer. Each test builds its own TestStage, attaches components
 * to nodes or to the main camera, and usually runs a frame or resizes the stage before reading
 * sizes and positions. Canvas sizes are in design units and camera sizes in world units; the
 * expected numbers put 100 of the first to one of the second.
 */
#include "platform/services/device.h"
#include "platform/ui/canvas.h"
#include "tests/stage/test_stage.h"
#include "theme/page.h"
#include "toolkit/extensions/plugin_extension.h"
#include "toolkit/layout/camera_fitters.h"
#include "toolkit/layout/camera_links.h"
#include "toolkit/layout/grid_tile.h"
#include "toolkit/layout/limits.h"
#include "toolkit/layout/safe_area.h"
#include "toolkit/utils/screen_tests.h"
#include "toolkit/widgets/sprite_renderer.h"

namespace hm::test {
namespace {

// Compares x and y alone, so a Vec3 passes whatever its z is.
MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

TEST(Layout, TheCameraAndItsFittersFollowTheScreen) {
    TestStage stage;
    auto& camera = Camera::main().node().add<UICamera>(DesignRange{.maxHeight = 1560});
    Node& design = stage.canvas().addChild("Design").add<CanvasRefiner>().node();
    auto& cover = design.add<Cover>();
    for (Ref<Node>* bar : {&cover.left, &cover.right, &cover.above, &cover.below})
        *bar = design.addChild("Bar");
    auto& margin = world().create("Margin").add<MarginObject>();
    margin.isMarginLeft = true;
    margin.marginLeft = 0.5f;

    // At 1080 x 2400 a width of 720 gives a height of 1600. The design stops at maxHeight 1560,
    // which leaves (1600 - 1560) / 2 = 20 above and below, and the camera size is 1600 / 200 = 8.
    // At 1536 x 2048 the height stays 1280 and 960 units of width are seen, so each side has a gap
    // of 120.
    const struct {
        int width, height;
        float designHeight, cameraSize;
        Vec2 seen, gap;
    } screens[] = {
        {1080, 1920, 1280, 6.4f, {720, 1280}, {0, 0}},
        {1080, 2400, 1560, 8, {720, 1600}, {0, 20}},
        {1536, 2048, 1280, 6.4f, {960, 1280}, {120, 0}},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        stage.resize(screen.width, screen.height);
        stage.frame();
        EXPECT_THAT(design.size(), IsAbout(720, screen.designHeight));
        EXPECT_THAT(camera.virtualSize(), IsAbout(screen.seen.x, screen.seen.y));
        EXPECT_NEAR(Camera::main().orthographicSize(), screen.cameraSize, 1e-4);
        EXPECT_EQ(cover.right->isActive(), screen.gap.x > 0);
        EXPECT_EQ(cover.below->isActive(), screen.gap.y > 0);
        // A bar may be larger than its gap, but a smaller one would leave part of it bare.
        EXPECT_GE(cover.right->size().x, screen.gap.x);
        EXPECT_GE(cover.below->size().y, screen.gap.y);
    }
    // The margin counts from the edge of the 720 design, -3.6 + 0.5 = -3.1, and not from the edge
    // of the 960 units seen on this last screen.
    EXPECT_THAT(margin.node().position(), IsAbout(-3.1f, 0));
    // The limit is half the design width plus the margin, 3.6 + 0.5 = 4.1, so 4 is inside and 4.2
    // is out.
    EXPECT_FALSE(CUtils::IsOutOfScreen({4, 0, 0}, 0.5f));
    EXPECT_TRUE(CUtils::IsOutOfScreen({4.2f, 0, 0}, 0.5f));
}

TEST(Layout, ListedRectanglesAndASecondCameraFollowAResize) {
    TestStage stage;
    Camera::main().node().add<UICamera>(DesignRange{.maxHeight = 1560});
    auto& refiner = stage.canvas().add<RefineCanvas>();
    refiner.canvases = {stage.canvas().addChild("Design")};
    refiner.screensizeCanvases = {stage.canvas().addChild("Whole")};
    Camera& second = world().create("Second").add<Camera>();
    auto& copy = second.node().add<CopyCamera>();
    copy.target = Camera::main();
    copy.copySize = true;
    stage.frame();

    // No frame is run after this resize, so the sizes must be right as soon as they are read. Only
    // the rectangle in canvases is held to 1560; the one in screensizeCanvases takes the full
    // 1600.
    stage.resize(1080, 2400);
    EXPECT_THAT(object("Design").size(), IsAbout(720, 1560));
    EXPECT_THAT(object("Whole").size(), IsAbout(720, 1600));
    EXPECT_NEAR(second.orthographicSize(), 8, 1e-4);
}

TEST(Layout, AKeptCanvasMovesToEachScenesMainCamera) {
    TestStage stage;
    Node& kept = theme::overlayCanvas("Kept", 0).add<DDOLCameraUI>().node();
    Camera& other = kept.addChild("Other").add<Camera>();
    kept.keepAcrossScenes();
    stage.frame();
    // With the canvas pointed at another camera first, the final check passes only if opening the
    // scene changes it to the main one.
    kept.get<Canvas>()->setCamera(&other);
    stage.open("Empty");
    EXPECT_EQ(&cameraOf(kept), &Camera::main());
}

TEST(Layout, ACameraSeesWhatIsBeforeItAndALimitKeepsAnObjectThere) {
    TestStage stage;
    Node& kite = world().create("Kite");
    // The margin is a share of the view, not a distance. At y = 7 with a half height of 6.4, the
    // point is at 7 / 12.8 + 0.5 = 1.05 of the view's height, within 1 + 0.1. The point at z = -11
    // fails because it is behind the camera.
    const std::tuple<Vec3, float, bool> cases[] = {
        {{3.5f, -6.3f, 0}, 0, true}, {{0, 0, -11}, 0, false},   {{-3.7f, 0, 0}, 0, false},
        {{0, 7, 0}, 0.1f, true},     {{9, -7, 2}, 0.1f, false},
    };
    for (const auto& [place, margin, seen] : cases) {
        kite.setPosition(place);
        EXPECT_EQ(CUtils::IsObjectSeenByCamera(Camera::main(), kite, margin), seen)
            << place.x << ", " << place.y;
    }
    // The kite still stands at the last case's place, (9, -7, 2). Its x and y are brought to the
    // nearest limit and its z is kept.
    auto& limit = kite.add<LimitPosition>();
    limit.minXAndY = {-1, -2};
    limit.maxXAndY = {3, 4};
    stage.frame();
    EXPECT_EQ(kite.position(), Vec3(3, -2, 2));
}

TEST(Layout, ALandscapeCameraShowsMoreHeightOnANarrowScreen) {
    TestStage stage({.screen = {1024, 768}});
    // The 4:3 screen is narrower than the 16:9 design, so the width stays 1280 and the height seen
    // grows to 1280 * 3 / 4 = 960.
    auto& camera = Camera::main().node().add<CCamera>(DesignRange{true, 1280, 720, 1560, 720});
    EXPECT_THAT(camera.designSize(), IsAbout(1280, 720));
    EXPECT_THAT(camera.virtualSize(), IsAbout(1280, 960));
}

TEST(Layout, ARectangleShrinksOnAScreenOutsideItsRange) {
    TestStage stage;
    // The two sizes in a range bound the shape: portrait runs from 2:3 to 1:2. On 1000 x 1200 with
    // match 0 the canvas is 720 x 864, too wide, so the width drops to 864 * 2 / 3 = 576. With
    // match 1 the height is the fixed side: 400 x 1000 gives 432 x 1080, cut to 432 x 864. The
    // last case lies inside the range and fills the canvas.
    const DesignRange portrait{false, 720, 1080, 720, 1440}, landscape{true, 1080, 720, 1440, 720};
    const std::tuple<DesignRange, int, glm::ivec2, Vec2> cases[] = {
        {portrait, 0, {1000, 1200}, {576, 864}},  {portrait, 1, {400, 1000}, {432, 864}},
        {landscape, 0, {1000, 400}, {864, 432}},  {landscape, 1, {1200, 1000}, {864, 576}},
        {portrait, 0, {1000, 1750}, {720, 1260}},
    };
    for (const auto& [range, match, screen, size] : cases) {
        stage.resize(screen.x, screen.y);
        auto& limit = stage.canvas().addChild("Limited").add<LimitRectSize>(range);
        limit.matchWidthHeight = match;
        stage.frame();
        EXPECT_THAT(limit.node().size(), IsAbout(size.x, size.y));
    }
}

TEST(Layout, TilesSpreadFromTheOriginAndACameraFitsASprite) {
    TestStage stage;
    const Sprite picture(Bitmap(100, 50));
    auto& grid = stage.canvas().addChild("Grid").add<GridTile>();
    grid.tile = [&](Node& parent) -> Node& { return parent.addChild("Tile").add<Image>(picture).node(); };
    grid.numRight = 2;
    grid.numTop = 1;
    world().create("Backdrop").add<SpriteRenderer>(picture).node().add<CameraSizeManager_v>();
    stage.frame();

    // A set makes the order in which tiles are created irrelevant. Centres start half a tile from
    // the origin, at 50 and 25, and go on in whole tiles of 100 x 50.
    std::set<std::pair<float, float>> places;
    for (const Node* tile : grid.node().children())
        places.emplace(tile->localPosition().x, tile->localPosition().y);
    EXPECT_EQ(
        places,
        (decltype(places){
            {-150, -25}, {-150, 25}, {-50, -25}, {-50, 25}, {50, -25}, {50, 25}, {150, -25}, {150, 25}}));
    // The 100 pixel picture is one world unit wide, so its right edge at 0.5 lands on the right
    // edge of the screen.
    EXPECT_THAT(Camera::main().toScreen({0.5f, 0}), IsAbout(720, 640));
}

TEST(Layout, TheExtensionsWorkInWorldUnitsUnderAScaledAndTurnedParent) {
    TestStage stage;
    Node& parent = stage.canvas().addChild("Parent");
    parent.rotation.z = 30;
    Node& arrow = parent.addChild("Arrow");
    PluginExtension::SetX(arrow, 2);
    PluginExtension::SetY(arrow, 1);
    // The target is straight above the arrow in the world, so the parent's 30 degrees must be
    // cancelled. A point 100 local units up the arrow then lies one world unit above it, at (2,
    // 2).
    PluginExtension::LookAt2D(arrow, Vec3(2, 5, 0));
    EXPECT_THAT(arrow.position(), IsAbout(2, 1));
    EXPECT_THAT(arrow.toWorld({0, 100, 0}), IsAbout(2, 2));
}

TEST(Layout, ThePointerIsOverWhatIsCoveredTooButNotOverBareCanvas) {
    TestStage stage;
    Node& below = stage.canvas().addChild("Below").bandAtTop(0, 200).add<Image>().node();
    stage.canvas().addChild("Above").bandAtTop(0, 100).add<Image>().blocksPointer = true;
    stage.move({50, 50});
    // Above covers this point and blocks the pointer, yet Below still counts. Asking about null
    // gives false even with images under the pointer.
    EXPECT_TRUE(CUtils::IsPointerOverUIObject(&below));
    EXPECT_FALSE(CUtils::IsPointerOverUIObject(nullptr));
    stage.move({50, 250});
    EXPECT_FALSE(CUtils::IsPointerOverUIObject());
}

TEST(Layout, APanelKeepsClearOfTheNotchInTheDirectionsAskedFor) {
    using TLV::GameUtils::ExtendedSafeArea;
    TestStage stage;
    Node& whole = stage.canvas().addChild("Whole").fill().add<ExtendedSafeArea>().node();
    Node& across = stage.canvas()
                       .addChild("Across")
                       .fill()
                       .add<ExtendedSafeArea>(ExtendedSafeArea::SafeAreaType::Width)
                       .node();
    // On the 720 x 1280 canvas these edges are a tenth of each side, hence the anchors 0.1 and
    // 0.9. The Width type gives up the left 72 only and keeps its full height.
    device().unsafeEdges = {.left = 72, .top = 128};
    stage.frame();
    EXPECT_THAT(whole.anchorMin, IsAbout(0.1f, 0));
    EXPECT_THAT(whole.anchorMax, IsAbout(1, 0.9f));
    EXPECT_THAT(across.size(), IsAbout(648, 1280));
}

}  // namespace

}  // namespace hm::test
