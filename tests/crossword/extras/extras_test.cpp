// The screens and widgets that no scene of Hallowmere carries, each on a stage of its own.
#include "crossword/extras/home.h"
#include "crossword/extras/privacy.h"
#include "crossword/extras/rewarded_video_dialog.h"
#include "crossword/extras/widgets.h"
#include "crossword/rules/prefs.h"
#include "platform/services/settings.h"
#include "tests/stage/test_stage.h"
#include "theme/level_grid.h"
#include "toolkit/dialogs/dialog_frame.h"
#include "toolkit/state/currency_controller.h"

namespace hm::crossword {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(CrosswordHome, PlayChoosesTheFrontierAndPrivacyIsAskedOnlyWhenMarked) {
    TestStage stage;
    addDialogs(stage.canvas());
    // Levels count from 0 and the last one is 200, so a frontier of 201 lies one past the end and
    // Play has to hold the stored level at 200.
    Prefs::SetUnlockedLevel(201);
    stage.canvas().add<HomeController>().OnClick(HomeController::PLAY);
    EXPECT_EQ(settings().getInt("current_level", 0), 200);

    // The unmarked pass has to come first: the mark stays in the settings, and a dialog once
    // opened would still be showing. Each pass adds a new Homescript, because the question is
    // asked when the script starts.
    for (const bool marked : {false, true}) {
        if (marked) settings().setString("PrivacyPolicy", "Not");
        stage.canvas().add<Homescript>();
        stage.wait(0.1);
        EXPECT_EQ(isShown("PrivacyPolicyDialog"), marked);
    }
}

TEST(CrosswordHome, ThePlainMapCentresTheCurrentLevelAndLocksThoseBeyondTheFrontier) {
    TestStage stage;
    // The frontier and the current level differ on purpose of the checks: the map must centre 20,
    // the current level, while the "current" look belongs to 21, the frontier.
    Prefs::SetUnlockedLevel(21);
    Prefs::SetCurrentLevel(20);
    ScrollView& view = theme::scrollView(stage.canvas());
    Node& content = view.node().addChild("Levels").place(anchor::kBottom, {0, 0}, {720, 4000});
    content.pivot = anchor::kBottom;
    view.content = content;
    for (int level = 0; level < 40; ++level) {
        Button& button = theme::quietButton(content, fmt::format("Level_{}", level), "");
        // Tiles stand 100 apart from the bottom up, so tile 20 sits at 2050 in a content 4000
        // high. That is more than half a screen from both ends, so the end of the scroll range
        // cannot keep it from the centre.
        auto& tile = theme::at(button.node(), anchor::kBottom, {0, 50 + 100 * level}).add<LevelButton>();
        tile.image = button.node().get<Image>();
        tile.passed = "passed", tile.current = "current", tile.locked = "locked";
        button.onClick(tile, &LevelButton::OnButtonClick);
    }
    auto& map = stage.canvas().add<MapController>();
    // The view and the content are set before the first frame, because that frame is what scrolls
    // the map to the current level.
    map.scrollRect = view;
    map.levelContent = content;
    stage.frame();
    EXPECT_NEAR(centreOf("Level_20").y, 640, 1);

    for (const auto& [level, look] :
         {std::pair(20, "passed"), std::pair(21, "current"), std::pair(22, "locked")}) {
        const std::string name = fmt::format("Level_{}", level);
        EXPECT_EQ(textOf(name), std::to_string(level + 1));
        EXPECT_EQ(object(name).get<Image>()->sprite.path(), look);
        stage.tap(name);
    }
    // Tiles 20, 21 and 22 were tapped in that order, so 21 shows both that the tap on the frontier
    // was taken and that the tap on the locked tile changed nothing.
    EXPECT_EQ(Prefs::CurrentLevel(), 21);
}

TEST(CrosswordPrivacy, ConsentLinksAndTheChoiceOfAds) {
    StageOptions options{.screen = {720, 1280}};
    options.config.hosts.site = "https://example.org";
    TestStage stage(options);
    auto panel = theme::popup(stage.canvas(), "Privacy");
    // The stated return type matters: a lambda without one returns by value, while the handlers
    // below must be bound to the very widget that stands on the stage.
    const auto toggle = [&panel](std::string name) -> Toggle& {
        return theme::checkBox(panel.row("Row", 84), name, name, true);
    };
    auto& consent = panel.root.add<CrossWordPrivacyScript>();
    consent.consentObject =
        toggle("Agree").onClick(consent, &CrossWordPrivacyScript::ToggleHandling).node().get<Toggle>();
    consent.ContinueBtn = panel.mainButton("Continue", "Continue");
    auto& ads = panel.root.add<ChnageAdsStatus>();
    ads.Personlizedads = toggle("Personal");
    ads.NonPersonlizedads = toggle("General");
    ads.Personlizedads->changed.connect(ads, &ChnageAdsStatus::PersonlizedadsToggleHandling);
    ads.NonPersonlizedads->changed.connect(ads, &ChnageAdsStatus::NonPersonlizedadsToggleHandling);
    stage.wait(0.5);

    // Continue stays closed until the consent box has been tapped, so reaching the panel is not
    // enough to go on.
    EXPECT_FALSE(consent.ContinueBtn->accepts());
    stage.tap("Agree");
    EXPECT_TRUE(consent.ContinueBtn->accepts());

    // The personalised choice starts off, so the first tap below is a real change. After either
    // tap exactly one of the two boxes may be on, which means that choosing one has to release the
    // other as well as store the setting.
    EXPECT_FALSE(ads.Personlizedads->isOn());
    for (const auto& [name, choice] :
         {std::pair("Personal", "personalized"), std::pair("General", "Nonpersonalized")}) {
        stage.tap(name);
        EXPECT_EQ(settings().getString("AdvetisementStatus", ""), choice);
        EXPECT_NE(ads.Personlizedads->isOn(), ads.NonPersonlizedads->isOn());
    }

    // Both links are built from the site host in the stage options and a fixed page name. The
    // stage records them as events, in the order in which they were opened.
    auto& pages = panel.root.add<SettingScript>();
    pages.Privacy_hlink();
    pages.Services_hlink();
    EXPECT_THAT(stage.events().names("link"), ElementsAre("https://example.org/privacypolicy.php",
                                                          "https://example.org/terms_of_service.php"));
}

TEST(RewardedVideoDialog, CreditsOnceHoweverOftenItIsClosed) {
    TestStage stage;
    auto [popup, dialog] = dialogFrame<RewardedVideoDialog>(stage.canvas(), "Reward");
    dialog.amountText = popup.paragraph("Amount", "");
    // This text is a template: the dialog puts the amount in place of {0}, so 7 reads "You won 7
    // coins".
    dialog.messageText = popup.paragraph("Message", "You won {0} coins");
    dialog.SetAmount(7);
    dialog.Show();
    stage.wait(0.5);
    EXPECT_EQ(textOf("Amount"), "x7");
    EXPECT_EQ(textOf("Message"), "You won 7 coins");

    // Claim and Close both end the dialog, but only one of them may pay. The balance starts at 10,
    // so one credit of 7 gives 17, and a second would give 24.
    dialog.Claim();
    dialog.Close();
    EXPECT_EQ(CurrencyController::GetBalance(), 17);
}

TEST(CrosswordWidgets, ProgressKeepsTheStarsItHasReached) {
    TestStage stage;
    auto& bar = stage.canvas().addChild("Bar").place(anchor::kCentre, {0, 0}, {200, 10}).add<CProgress>();
    bar.maxProgress = 10;
    // The targets are fractions of maxProgress, so with a maximum of 10 they are reached at 3, 6
    // and 10. There is one star for three targets, so reaching the third must not depend on a star
    // being there for it.
    bar.targetsPercent = {0.3f, 0.6f, 1};
    bar.stars = {bar.node().addChild("Star").setActive(false)};
    stage.frame();
    EXPECT_FALSE(isShown("Star"));

    // The width is the share of the full 200: 5 of 10 gives 100, and 99 is held at the maximum and
    // gives 200. Falling back to 1 shrinks the bar to 20, but the target reached at 5 still counts
    // and its star stays lit.
    for (const auto& [value, width, reached] :
         {std::tuple(5, 100, 1), std::tuple(1, 20, 1), std::tuple(99, 200, 3)}) {
        bar.SetCurrent(value);
        EXPECT_FLOAT_EQ(bar.node().size().x, width);
        EXPECT_EQ(bar.GetReachedTarget(), reached);
        EXPECT_TRUE(isShown("Star"));
    }
}

TEST(CrosswordWidgets, AComplimentIsNotInterrupted) {
    TestStage stage;
    auto& praise = stage.canvas().add<Compliment>();
    praise.sprites = {"good", "great"};
    praise.sRenderer = stage.canvas().add<Image>();
    praise.anim = stage.canvas()
                      .add<Animator>()
                      .state("Idle")
                      .state("Show", {.length = 1, .next = "Idle"})
                      .onTrigger("show", "Show");
    // The first call starts the Show state, which lasts one second. The second arrives during it
    // and is dropped, so the sprite stays "good". After 1.1 seconds the animator is back in Idle
    // and a new compliment is accepted.
    praise.Show(0);
    praise.Show(1);
    EXPECT_EQ(praise.sRenderer->sprite.path(), "good");
    stage.wait(1.1);
    praise.Show(1);
    EXPECT_EQ(praise.sRenderer->sprite.path(), "great");
}

TEST(CrosswordWidgets, TheSocialPanelSlidesInAndAskingAFriendClearsIt) {
    TestStage stage;
    const auto object = [&stage](std::string name, float y) -> Node& {
        return stage.canvas().addChild(name).place(anchor::kCentre, {0, y}, {10, 10}).setActive(false);
    };
    auto& social = stage.canvas().add<SocialRegion>();
    social.overlay = object("Overlay", 0), social.panel = object("Panel", 0),
    social.bottomBanner = object("Banner", 0);
    // These two nodes stay inactive and serve as markers: the panel slides to the height of the
    // first when it opens, 100, and to that of the second when it closes, -500.
    social.panelIn = object("In", 100), social.panelOut = object("Out", -500);
    social.OnSocialClick();
    stage.wait(0.4);
    EXPECT_NEAR(social.panel->anchoredPosition.y, 100, 0.1);

    social.OnAskFriendClick();
    stage.wait(0.5);
    EXPECT_NEAR(social.panel->anchoredPosition.y, -500, 0.1);
    EXPECT_FALSE(isShown("Overlay") || isShown("Banner"));
}

}  // namespace
}  // namespace hm::crossword
