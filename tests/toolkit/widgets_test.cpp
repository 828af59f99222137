/*
 * Checks the toolkit's widgets, its object tree helpers and the lookup of packaged files. A widget
 * test adds the widget to the stage's canvas, usually runs a frame so that it can start, then
 * drives it by taps, direct calls or waiting. Results are read where a player or the next run
 * would meet them: in label texts, visible nodes, settings and recorded sound events. The last two
 * tests cover recursive changes to a node tree and files found by name.
 */
#include "theme/widgets.h"
#include "platform/services/settings.h"
#include "tests/stage/test_stage.h"
#include "toolkit/audio/sound.h"
#include "toolkit/buttons/button_widgets.h"
#include "toolkit/buttons/switches.h"
#include "toolkit/utils/object_trees.h"
#include "toolkit/utils/packaged.h"
#include "toolkit/widgets/floating_effects.h"
#include "toolkit/widgets/guide.h"
#include "toolkit/widgets/number_labels.h"
#include "toolkit/widgets/scene_helpers.h"
#include "toolkit/widgets/sprite_renderer.h"
#include "toolkit/widgets/tabs.h"

namespace hm::test {
namespace {

using testing::ElementsAre;

TEST(Widgets, AStepperStaysWithinItsLimitsAndClicksUnlessSoundIsOff) {
    TestStage stage;
    stage.canvas().add<Sound>();
    addSwitch<ButtonSoundToggle>(stage.canvas(), "Switch");
    auto& stepper = theme::label(stage.canvas(), "Count", "", theme::bold(30)).node().add<UpDownNumber>();
    std::vector<std::string> shown;
    stepper.onNumberChanged.connect([&] { shown.push_back(textOf("Count")); });
    stepper.max = 3;
    stage.frame();

    // The stepper announced its starting 1 in the first frame, and a step below 1 stays at 1,
    // hence two equal entries in the list.
    stepper.OnNumberChanged(-1);
    // Turns the button sound off. One sound is recorded in the whole test, so the later steps are
    // silent.
    stage.tap("Switch");
    stepper.OnNumberChanged(9);
    stepper.hasLimit = true;
    // The limit now applies: 10 + 1 is cut to 3 and the label adds the maximum.
    stepper.OnNumberChanged(1);
    // With a maximum of 0 there is no number to show, and the step announces nothing.
    stepper.max = 0;
    stepper.OnNumberChanged(1);
    EXPECT_THAT(shown, ElementsAre("1", "1", "10", "3/3"));
    EXPECT_THAT(stage.events().names("sound"), ElementsAre("back button"));
}

TEST(Widgets, TheLoopingEffectKeepsAVolumeOfItsOwn) {
    TestStage stage;
    auto& sound = stage.canvas().add<Sound>();
    stage.frame();
    sound.PlayLooping(Sound::Others::pick, 0.5f);
    sound.PlayButton();
    sound.Play(Sound::Others::right, 0.8f);
    // No volume is given, so this plays at 1 and does not inherit the 0.5 of the earlier looping
    // effect.
    sound.PlayLooping(Sound::Others::wrong);
    std::vector<std::string> heard;
    for (const auto& effect : stage.events().ofKind("sound"))
        heard.push_back(effect.name + " " + effect.details.at("volume"));
    EXPECT_THAT(heard, ElementsAre("Picksound 0.5", "back button 1", "right 0.8", "wrong answer 1"));
}

TEST(Widgets, ARadioGroupStoresItsChoiceOnlyWhenAsked) {
    TestStage stage;
    // 7 points past the two highlights below, so the group must start with neither shown.
    settings().setInt("pace", 7);
    auto& group = stage.canvas().add<RadioGroup>();
    group.preferenceKey = "pace";
    for (const char* name : {"Slow", "Quick"})
        group.highlights.push_back(stage.canvas().addChild(name).add<Image>());
    stage.frame();
    EXPECT_FALSE(isShown("Slow") || isShown("Quick"));

    group.OnItemClick(1);
    // A click changes only what is shown; the stored 7 stays until SaveChanged writes the 1.
    EXPECT_TRUE(isShown("Quick"));
    EXPECT_EQ(settings().getInt("pace", 0), 7);
    group.SaveChanged();
    EXPECT_EQ(settings().getInt("pace", 0), 1);
}

TEST(Widgets, AGuideHidesItselfAndNeverReturnsOnceDone) {
    TestStage stage;
    constexpr auto kKind = Guide::Type::TipSkipBall;
    auto& guide = stage.canvas().add<Guide>(kKind);
    // Hidden at first, so only the call to Show can make it visible.
    guide.content = stage.canvas().addChild("Tip").setActive(false);
    guide.autoHideAfterTime = 1;
    GuideController::Show(kKind);
    EXPECT_TRUE(GuideController::IsShowing(kKind));
    stage.wait(1.1);
    EXPECT_FALSE(isShown("Tip"));

    // Done writes a flag under a key built from the guide's kind, and later calls to Show for that
    // kind have no effect.
    GuideController::Done(kKind);
    GuideController::Show(kKind);
    EXPECT_FALSE(isShown("Tip"));
    EXPECT_EQ(settings().getInt("is_guide_TipSkipBall_done", 0), 1);
}

TEST(Widgets, BackgroundsGoByLevelAndTheDragThresholdByDensity) {
    BackgroundChanger changer;
    changer.levelIndexes = {5, 10, 30};
    // The index is that of the last entry not above the level: 9 has passed 5 but not 10, so it
    // gives 0. Level 3 lies below the first entry and also gives 0, and 45 stays on the last.
    for (const auto& [level, index] : {std::pair{3, 0}, {9, 0}, {10, 1}, {45, 2}})
        EXPECT_EQ(changer.GetLevelIndex(level), index);

    // A dense screen needs a longer drag in pixels. The low density and the 0 both give 10, so the
    // threshold does not shrink to nothing.
    for (const auto& [dpi, threshold] : {std::pair{480.f, 30}, {120.f, 10}, {0.f, 10}}) {
        TestStage stage({.screen = {720, 1280, dpi}});
        stage.canvas().add<DragCorrector>();
        stage.frame();
        EXPECT_EQ(pointerEvents().dragThreshold, threshold);
    }
}

TEST(Widgets, AFloatingObjectBobsAroundItsPlace) {
    TestStage stage;
    Node& cloud = stage.canvas().addChild("Cloud").place(anchor::kTop, {5, -100}, {10, 10});
    cloud.add<TLV::GameUtils::FloatingEffectUI>();
    std::set<float> heights;
    // 2 * kPi seconds, about 6.3, are enough for the object to reach both its highest and its
    // lowest point.
    for (double time = 0; time < 2 * kPi; time += Stage::kFrame, stage.frame())
        heights.insert(cloud.anchoredPosition.y);
    // The set is sorted, so its ends are the extremes: 30 below and 30 above the starting -100. A
    // frame seldom falls exactly on a turning point, hence the tolerance.
    EXPECT_NEAR(*heights.begin(), -130, 0.1);
    EXPECT_NEAR(*heights.rbegin(), -70, 0.1);
}

TEST(Widgets, ATabBarBeginsOnItsOpenPageAndShowsOneAtATime) {
    TestStage stage;
    auto& tabs = stage.canvas().add<TabBehaviour>();
    for (const char* name : {"First", "Second", "Third"}) {
        tabs.tabButtons.push_back(stage.canvas().addChild("Tab"));
        tabs.tabContents.push_back(stage.canvas().addChild(name).setActive(false));
    }
    // The open page is found by looking for the active content, so the bar starts on index 2
    // without being told.
    tabs.tabContents[2]->setActive(true);
    stage.frame();
    EXPECT_EQ(tabs.currentTab, 2);
    tabs.SetCurrentTab(1);
    EXPECT_TRUE(isShown("Second") && !isShown("First") && !isShown("Third"));
    // An index past the last tab closes the current page and opens none.
    tabs.TabChanged(7);
    EXPECT_FALSE(isShown("Second"));
}

TEST(Widgets, ANumberShowsFromItsCreationUntilItsTimeIsUp) {
    TestStage stage;
    Node& points = theme::label(stage.canvas(), "Points", "", theme::bold(30)).node();
    points.add<CTextNumber>(-5);
    // Read before any frame has run: the number is written as soon as the component is added.
    EXPECT_EQ(textOf("Points"), "-5");
    points.add<DestroyAfterTime>(1);
    stage.wait(0.9);
    EXPECT_TRUE(isShown("Points"));
    stage.wait(0.2);
    EXPECT_EQ(stage.canvas().childCount(), 0);
}

TEST(ObjectTrees, AChangeReachesHiddenDescendantsOfItsOwnKindOnly) {
    TestStage stage;
    const Sprite picture(Bitmap(4, 4));
    Node& root = world().create("Root");
    auto& top = root.add<SpriteRenderer>(picture);
    // A hidden node without a SpriteRenderer stands between the two renderers, so the changes must
    // pass through it to reach the deeper one.
    auto& image = root.addChild("Image").setActive(false).add<Image>();
    auto& deep = image.node().addChild("Deep").add<SpriteRenderer>(picture);
    deep.setSorting("Default", 2);

    CUtils::ChangeRendererColorRecursively(root, theme::kTeal);
    CUtils::ChangeImageColorRecursively(root, theme::kRose);
    CUtils::ChangeSortingLayerRecursively(root, "Effects", 3);
    EXPECT_THAT((std::array{top.color, image.color, deep.color}),
                ElementsAre(theme::kTeal, theme::kRose, theme::kTeal));
    EXPECT_EQ(top.node().sortingOrder, theme::layer::kEffects + 3);
    // The offset is added to the order the renderer already had, 2 + 3 = 5, so the drawing order
    // within the tree is kept.
    EXPECT_EQ(deep.node().sortingOrder, theme::layer::kEffects + 5);
    EXPECT_THAT(CUtils::GetActiveChildren(root), testing::IsEmpty());
    // Only the child's own switch counts: Deep is listed although its parent is hidden.
    EXPECT_THAT(CUtils::GetActiveChildren(image.node()), ElementsAre(&deep.node()));
}

TEST(Packaged, TextsAndSpritesAreFoundByNameOrComeBackEmpty) {
    TestStage stage;
    EXPECT_THAT(CUtils::ReadFileContent("PuzzleData"), testing::Optional(testing::Not("")));
    // A picture is not text, the second name does not exist, and the third tries to climb out of
    // the packaged folder.
    for (const char* path : {"BG/Bg_1", "Absent", "../assets/PuzzleData"})
        EXPECT_FALSE(CUtils::ReadFileContent(path)) << path;

    EXPECT_EQ(CUtils::GetSprite("BG", "Bg_2").path(), "BG/Bg_2");
    // The first argument may be the folder or the picture's own path; in the second form the name
    // must match the picture, so Bg_3 finds nothing.
    EXPECT_EQ(CUtils::GetSprite("BG/Bg_2", "Bg_2").path(), "BG/Bg_2");
    EXPECT_FALSE(CUtils::GetSprite("BG/Bg_2", "Bg_3"));
}

}  // namespace

}  // namespace hm::test
