/*
 * Plays through the ads as a player meets them: interstitials, house ads, rewarded videos,
 * app-open ads, the consent question and the stored template ids. Each test starts a stage or a
 * journey, acts through taps, waits and direct calls to the ad classes, then judges the outcome
 * from visible nodes, settings and the event log. Taking the events empties the log, so a later
 * check sees only what came after it. Many waits sit just on either side of a time limit, so
 * changing one can make its check meaningless.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "ads/ads_controller.h"
#include "ads/interstitials.h"
#include "ads/template_ids.h"
#include "platform/services/audio.h"
#include "platform/services/settings.h"
#include "tests/journeys/journey.h"
#include "tests/support/loopback_server.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The formats that reached `state` since the last call, with " npa" after those that are not personalised.
std::vector<std::string> takeAds(Journey& game, std::string_view state) {
    // Taking the events drops those of every other kind and state too, so a test that needs them
    // must read them first.
    std::vector<std::string> formats;
    for (Event& event : game.events().take())
        if (event.kind == "ad" && event.details["state"] == state)
            formats.push_back(event.name + (event.details["npa"] == "1" ? " npa" : ""));
    return formats;
}

// The result is what closeInterruptions reports, which the tests read as whether an ad came up. An
// ad that did come is closed again, so the next step starts on a free screen.
bool asksAndGetsInterstitial(Journey& game) {
    LoadInterstitialAds::LoadInterstitial(true);
    return game.closeInterruptions();
}

// The answer is fixed before the last frame, so nothing which that frame brings up is counted.
bool returnsToAnAd(Journey& game) {
    game.pause();
    game.resume();
    const bool shown = game.closeInterruptions();
    game.frame();
    return shown;
}

// A game with a reward source that notes what it is told.
class Offering : public PlayerJourney {
public:
    // The outer lambda makes one callback per word, and each callback holds this object's address,
    // so it may run only while the Offering lives. The words are literals, so keeping bare
    // pointers to them is enough.
    explicit Offering(AdFailure failure = AdFailure::None)
        : PlayerJourney({.config = {.ads = {.failure = failure}}}) {
        const auto note = [this](const char* what) { return [this, what] { told.push_back(what); }; };
        AdNetworkHandler::rewardSources.push_back({"Test", note("display"), note("grant"), note("cancel")});
    }

    // Clearing the notes first means that each offer is judged by its own callbacks alone. The
    // source must be named before the dialog opens, and "Test" is the name registered in the
    // constructor.
    void offer(int hints = 1) {
        told.clear();
        AdNetworkHandler::RewardVideoFrom = "Test";
        AdsController::Instance->LoadWatchRewardAdDialogToUnlockHint(hints);
    }

    std::vector<std::string> told;
};

TEST(Interstitials, ComeAtMostOnceAMinuteAndHoldTheGame) {
    PlayerJourney game;
    EXPECT_TRUE(AdNetworkHandler::CanShowAd(false));
    LoadInterstitialAds::LoadInterstitial(false);
    game.frame();
    EXPECT_TRUE(audio().held());
    // The button and the back key are both pressed under the ad. The scene must still be
    // GameSelection at the end, so neither press may reach the screen beneath.
    game.tap("BackBtn");
    AdsController::Instance->LoadNointernetConnectDialog();  // opens later, but behind the ad
    game.back();
    game.wait(1);
    game.tap("OkBtn");
    EXPECT_EQ(sceneName(), "GameSelection");
    EXPECT_FALSE(isShown("FullScreenAd"));
    EXPECT_FALSE(audio().held());

    // The exit ad comes although another was closed a moment ago, so the one-minute limit does not
    // hold it back.
    AdNetworkHandler::ShowExitInterstitialAd();
    EXPECT_TRUE(game.closeInterruptions());
    // A request is refused after 58.8 seconds of waiting and granted after 0.2 more, which pins
    // the limit to a narrow window.
    game.wait(58.8);
    EXPECT_FALSE(asksAndGetsInterstitial(game));
    game.wait(0.2);
    EXPECT_TRUE(asksAndGetsInterstitial(game));
}

TEST(Interstitials, LetTheTapThatOpensThemBeHeardAndHoldTheRest) {
    PlayerJourney game;
    // Both ways of leaving a screen are tried, the back key and the button. The list below spells
    // out std::pair for its first entry because the type of the whole list is deduced from it.
    const std::function<void()> press[] = {[&] { game.back(); }, [&] { game.tap("BackBtn"); }};
    for (const auto& [scene, how] : {std::pair{"Latticor_1", press[0]}, {"WordSearch_Levels", press[1]}}) {
        game.wait(61);  // past the gate
        game.open(scene);
        game.wait(1);
        game.closeInterruptions();
        if (isShown("HowToPlayDialog")) game.tap("CloseBtn");
        game.events().take();
        how();
        // This must stop the test on failure, since the sound check below means nothing without an
        // ad on the screen.
        ASSERT_TRUE(isShown("FullScreenAd")) << scene;
        game.frame();
        // This effect is asked for while the ad is up. Only the sound of the opening tap may be in
        // the log, so this one must have been dropped.
        audio().playEffect("Sounds/during the ad");
        EXPECT_THAT(game.events().names("sound"), ElementsAre("back button")) << scene;
        game.closeInterruptions();
    }
}

// The map gives, for each scene, the name under which an ad would pitch that scene's own game.
// Several turns in each scene give the choice of ad room to vary, and both the banner and the
// full-screen ad are checked.
TEST(HouseAds, NeverPitchTheGameBeingPlayed) {
    PlayerJourney game;
    const std::map<std::string, std::string> playing{{"MainGamePlay", "Verses"},
                                                     {"Latticor_2", "Crossword"},
                                                     {"WordSearch", "Word search"},
                                                     {"QTN_Sub_Cat", "Sentence builder"}};
    std::set<std::string> pitched;
    for (const auto& [scene, name] : playing)
        for (int turn = 0; turn < 4; ++turn) {
            game.open(scene);
            game.wait(1);
            game.closeInterruptions();
            EXPECT_NE(textOf("AdName"), name) << "the banner in " << scene;
            pitched.insert(textOf("AdName"));
            AdNetworkHandler::ShowExitInterstitialAd();
            ASSERT_TRUE(isShown("FullScreenAd"));
            EXPECT_NE(textOf("AdName"), name) << "the full-screen ad in " << scene;
            game.closeInterruptions();
        }
    EXPECT_EQ(pitched.size(), 4u);  // each game is still pitched elsewhere
}

// The notes show the order: "display" while the video runs, then "grant" or "cancel" only after it
// is closed. Closing 6 seconds after the answer earns the hints and closing after 4.5 does not, so
// the video counts as watched somewhere between the two.
TEST(RewardedAds, GrantOnceAfterTheCloseAndOnlyWhenWatchedToTheEnd) {
    Offering game;
    game.offer(3);
    EXPECT_EQ(textOf("RewardAdTitle"), "Watch Ad To Get 3 Hints");
    game.answerPrompt(true);
    game.wait(6);
    EXPECT_THAT(game.told, ElementsAre("display"));
    game.closeInterruptions();
    game.wait(1);
    EXPECT_THAT(game.told, ElementsAre("display", "grant"));

    game.offer();
    EXPECT_EQ(textOf("RewardAdTitle"), "Watch Ad To Get 1 Hint");
    game.answerPrompt(true);
    game.wait(4.5);
    game.closeInterruptions();
    game.wait(1);
    EXPECT_THAT(game.told, ElementsAre("display", "cancel"));

    game.offer();
    game.watchRewardedAd();
    EXPECT_THAT(game.told, ElementsAre("display", "grant"));
}

// No wait separates the three presses, so the second and third come right after the prompt has
// been answered. A single "cancel" shows that they are ignored, and the final scene shows that the
// back key did not leave the screen either.
TEST(RewardedAds, ThePromptGivesOneAnswerHoweverOftenItIsPressed) {
    Offering game;
    for (const char* button : {"AdNo", "CloseBtn"}) {
        game.offer();
        game.wait(0.7);
        game.tap(button);
        game.tap("AdYes");
        game.back();
        game.wait(2);
        EXPECT_THAT(game.told, ElementsAre("cancel")) << button;
    }
    EXPECT_EQ(sceneName(), "GameSelection");
}

TEST(RewardedAds, WithNoneLoadedTheOfferIsCancelledAndLoadingGoesOn) {
    Offering game(AdFailure::Load);
    EXPECT_FALSE(isShown("AdBanner"));
    game.offer();
    game.answerPrompt(true);
    EXPECT_THAT(game.events().names("toast"), ElementsAre("Reward Ad Not Loaded, Please try again."));
    EXPECT_THAT(game.told, ElementsAre("cancel"));

    game.events().take();
    // Two calls in a row must give one sound and one dialog, which is why a single tap on CloseBtn
    // is enough to clear it.
    AdNetworkHandler::ShowRewardBasedVideoAd();
    AdNetworkHandler::ShowRewardBasedVideoAd();
    EXPECT_THAT(game.events().names("sound"), ElementsAre("Pmwrongsound"));
    game.tap("CloseBtn");
    EXPECT_FALSE(isShown("NointernetConnectDialog"));

    AdNetworkHandler::ReloadAds();
    // The log is emptied after the reload, so the two requests found 21 seconds later are ones the
    // game made by itself. No other format may be requested in that time.
    game.events().take();
    game.wait(21);
    EXPECT_THAT(takeAds(game, "requested"), ElementsAre("rewarded", "rewarded"));
}

TEST(RewardedAds, OneThatFailsToOpenCountsAsClosedWithoutReward) {
    Offering game(AdFailure::Show);
    game.offer();
    game.answerPrompt(true);
    game.wait(2.1);
    EXPECT_THAT(game.told, ElementsAre("display", "cancel"));
    // The flag must be down again after the failed video, or it would outlast the ad it was raised
    // for.
    EXPECT_FALSE(AdNetworkHandler::dontloadAppopen);
}

// The dialog is asked for twice, yet one tap must leave none behind. The countdown follows at
// once, with no question in between.
TEST(RewardedAds, TheCategoryDialogOpensOnceAndSkipsThePrompt) {
    PlayerJourney game;
    AdsController::Instance->LoadCategoryRewardAdsDialog();
    AdsController::Instance->LoadCategoryRewardAdsDialog();
    game.tap("WatchAdBtn");
    EXPECT_FALSE(isShown("CatRewardAdsDialog"));
    EXPECT_TRUE(isShown("AdCountdown"));
    EXPECT_EQ(AdNetworkHandler::RewardVideoFrom, "Orvella_Category");
}

// Two returns in a row both bring an ad, so one app-open ad does not hold back the next. After an
// interstitial, a return is spared at 1.9 seconds and greeted again after 0.2 more.
TEST(AppOpenAds, GreetEachReturnExceptJustAfterAnotherAd) {
    PlayerJourney game;
    EXPECT_TRUE(returnsToAnAd(game));
    EXPECT_TRUE(returnsToAnAd(game));

    EXPECT_TRUE(asksAndGetsInterstitial(game));
    game.wait(1.9);
    EXPECT_FALSE(returnsToAnAd(game));
    game.wait(0.2);
    EXPECT_TRUE(returnsToAnAd(game));
}

// Units are given for the banner, the rewarded and the app-open ads but for no interstitial, and
// no interstitial is requested.
TEST(AdRequests, FollowThePlayersChoiceAndSkipAKindWithoutAUnit) {
    Journey game({.config = {.ads = {.testAds = false, .bannerId = "b", .rewardedId = "r", .appOpenId = "a"}},
                  .prepare = [] { settings().setString("PrivacyAgreey", "Done"); }});
    game.wait(1);
    EXPECT_THAT(takeAds(game, "requested"), ElementsAre("app_open", "rewarded", "app_open", "banner"));

    game.tap("SettingsBtn");
    game.tap("NonPersonalizedAdBtn");
    game.wait(1);
    // The new choice causes fresh requests without a restart. The rewarded ad and the banner carry
    // the mark, while the app-open request does not.
    EXPECT_THAT(takeAds(game, "requested"), ElementsAre("rewarded npa", "app_open", "banner npa"));
    // The second banner must replace the first rather than join it.
    EXPECT_EQ(std::ranges::count(world().roots(), "AdBanner", &Node::name), 1);
}

TEST(Consent, AnErrorLeavesTheGamePlayableWithoutAds) {
    for (ConsentFailure failure : {ConsentFailure::Update, ConsentFailure::Form}) {
        PlayerJourney game({.config = {.consent = {.failure = failure}}});
        EXPECT_THAT(takeAds(game, "requested"), ElementsAre("app_open"));
        // In both cases only the app-open ad is requested. The key is stored when the form fails,
        // but not when the update before it does.
        EXPECT_EQ(settings().has("IS_CONSENT_SHOWN_KEY"), failure == ConsentFailure::Form);
    }
}

TEST(Consent, ARefusalIsRememberedAndCanBeTakenBackInTheSettings) {
    Journey game({.config = {.consent = {.required = true}},
                  .prepare = [] { settings().setString("PrivacyAgreey", "Done"); }});
    game.wait(1);
    game.tap("ConsentRefuse");
    game.wait(1);
    // After a refusal, neither a return to the game nor a restart may show an ad.
    EXPECT_FALSE(returnsToAnAd(game));
    game.restart();
    game.wait(1);
    EXPECT_THAT(takeAds(game, "shown"), IsEmpty());

    game.tap("SettingsBtn");
    EXPECT_FALSE(isShown("PersonalizedAdsBtn"));
    game.tap("ConsentBtn");
    game.tap("ConsentAllow");
    game.wait(1);
    // Consent given in the settings brings the banner without a restart, and a second refusal
    // below takes it away again.
    EXPECT_TRUE(isShown("AdBanner"));

    game.tap("ConsentBtn");
    game.tap("ConsentRefuse");
    game.wait(1);
    EXPECT_FALSE(isShown("AdBanner"));
}

TEST(TemplateIds, OnlyTheKnownMembersOfAnObjectAreStored) {
    LoopbackServer server;
    TestStage stage({.config = {.hosts = {.templateServer = server.address()}}});
    // Each call offers a new reply at the same path and starts the fetch on a newly added
    // Behaviour. The short wait lets the reply arrive before the next one takes its place.
    const auto fetchFile = [&](LoopbackServer::Reply reply) {
        server.serve("/games/mellow_tarn_analytic.txt", std::move(reply));
        GTil::Init(stage.canvas().add<Behaviour>());
        stage.wait(0.1);
    };
    fetchFile({.body = R"({"ia": "unit", "ri": 7, "other": "x"})"});
    // An array, a text cut short and an error status must each leave the values of the first reply
    // as they were. The number 7 is read back as the text "7", and "other" is dropped although it
    // was sent.
    fetchFile({.body = R"(["ia"])"});
    fetchFile({.body = R"({"ia": "cut)"});
    fetchFile({.status = 500, .body = R"({"ia": "error"})"});
    EXPECT_EQ(settings().getString("ia", ""), "unit");
    EXPECT_EQ(settings().getString("ri", ""), "7");
    EXPECT_FALSE(settings().has("ba") || settings().has("other"));
}

}  // namespace
}  // namespace hm::test
