/*
 * Exercises the promo plugin's buttons, its data lookup, its connection check and its web view on
 * a stage with one screen. Nothing leaves the machine: links, analytics and calls to the native
 * side are recorded as events, and HTTP goes to a local server. A typical test acts through a tap
 * or a direct call, lets the stage run briefly so that answers can arrive, and then compares the
 * recorded events in order.
 */
#include "platform/services/files.h"
#include "platform/services/resources.h"
#include "promo/panels.h"
#include "promo/plugin_manager.h"
#include "promo/store_buttons.h"
#include "promo/utilities.h"
#include "promo/web_view/web_view_bridge.h"
#include "promo/web_view/web_view_ui.h"
#include "services/analytics.h"
#include "tests/stage/test_stage.h"
#include "tests/support/loopback_server.h"
#include "theme/page.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const std::string kPage = "https://store.test/store/apps/details?id=";

void addScene(Services&) {
    scenes().add({"Games", [](Scene& scene) {
                      addPromoServices(scene);
                      // Without this behaviour in the scene the clicks could not be expected among
                      // the analytics events.
                      scene.add("InitAnalytics").add<InitAnalytics>();
                      theme::Grid grid(theme::scrollView(theme::overlayCanvas("Canvas", 0)), "Content");
                      addMoreGamesPair(grid);
                  }});
    scenes().load(0);
}

class Plugin : public testing::Test {
protected:
    std::optional<std::string> dataAt(const std::string& path) {
        // The starting text tells a callback that never ran from one that answered with nothing,
        // which would otherwise both read as empty.
        std::optional<std::string> data = "never answered";
        Utilities::GetDataFromCacheOrInternetOrAssets(server.address(), path,
                                                      [&](const auto& found) { data = found; });
        stage.wait(0.1);
        return data;
    }

    // Built before the stage, whose list of probe sites contains the server's address.
    LoopbackServer server;
    TestStage stage{{.config = {.hosts = {.store = "https://store.test"},
                                .store = {.moreApps = {"a1", "a2", "a3", "a4"},
                                          .moreGames = {"g0", "g1", "g2"},
                                          .coverApp = "cover"},
                                .network = {.probeSites = {server.address("/1"), server.address("/2"),
                                                           server.address("/3")}}}},
                    addScene};
};

TEST_F(Plugin, MoreGamesSwapPlacesAndATapOpensTheGamePictured) {
    std::set<std::string> seenOnTheLeft;
    // The two games change places at random, so the screen is opened sixteen times to let both
    // orders come up. Whatever the order, the tap has to open the game whose picture is on the
    // left.
    for (int opening = 0; opening < 16; ++opening) {
        stage.open("Games");
        const Image& left = *world().findBehaviour<MoreGamesCat>()->ObjectMoreGames[0];
        seenOnTheLeft.insert(left.sprite.path());
        // Events from earlier openings are thrown away, so exactly one link may follow the tap.
        stage.events().take();
        stage.tap(centreOf(left.node()));
        // Pictures count from 1 and the configured games from 0, so picture MoreGames/1 belongs to
        // g0.
        const std::string game = left.sprite.path() == "MoreGames/1" ? "g0" : "g1";
        EXPECT_THAT(stage.events().names("link"), ElementsAre(StartsWith(kPage + game + "&referrer=")));
        EXPECT_THAT(stage.events().names("analytics"), testing::Contains("Clicked on MoreGames in Cat"));
    }
    EXPECT_THAT(seenOnTheLeft, ElementsAre("MoreGames/1", "MoreGames/2"));
    for (const auto& path : seenOnTheLeft) EXPECT_TRUE(resources().exists(path));
}

TEST_F(Plugin, FixedButtonsOpenOnlyTheirOwnPages) {
    auto& buttons = stage.canvas().add<MoreAppButtons>();
    // The numbers count from 1, so 3 opens a3. Neither 0 nor 4 opens a page, although four apps
    // are configured.
    for (int number : {0, 4, 3}) buttons.MoreAppBtns_OnClicked(number);
    // Just one of the two texts opens a page, the one for g2.
    for (const char* text : {"1", "0"}) world().findBehaviour<MoreGamesCat>()->OnClicked_MoreGamesLand(text);
    // The behaviour sits on a child of the cover, yet the cover as a whole must be gone
    // afterwards. Its page is opened without a referrer.
    auto& cover = stage.canvas().addChild("Cover").addChild("Start").add<RemoveMoreAppCover>();
    cover.AdButtonClick();
    cover.OnStartBibleclick();

    EXPECT_THAT(stage.events().names("link"),
                ElementsAre(StartsWith(kPage + "a3&referrer=utm_source%3DTavenor"),
                            StartsWith(kPage + "g2&referrer=utm_source%3Dbrindlewick"), kPage + "cover"));
    EXPECT_FALSE(isShown("Cover"));
}

TEST_F(Plugin, DataComesFromCacheThenServerThenPackageAndStaysInside) {
    server.serve("/notes/a.txt", {.body = "first"});
    EXPECT_EQ(dataAt("notes/a.txt"), "first");
    server.serve("/notes/a.txt", {.body = "second"});
    // The stored copy wins even though the server has newer text, so a file once fetched is not
    // refreshed by this call.
    EXPECT_EQ(dataAt("notes/a.txt"), "first");

    // A failed reply leads to the packaged copy. Neither the error text nor the packaged text may
    // be stored, or it would hide a later good reply.
    server.serve("/Pictures/tones.txt", {.status = 500, .body = "broken"});
    EXPECT_THAT(dataAt("Pictures/tones.txt"), testing::Optional(testing::HasSubstr("Menus/dusk")));
    EXPECT_FALSE(files().exists("Pictures/tones.txt"));
    // Found in none of the three places, the path is still answered, with an empty result.
    EXPECT_EQ(dataAt("nowhere.txt"), std::nullopt);

    // The file lies one level above the data folder, and the server offers the same name at its
    // root. An empty answer therefore shows that the path was refused for reading and for fetching
    // alike.
    stage.folder.write("secret.txt", "outside");
    server.serve("/secret.txt", {.body = "served"});
    EXPECT_EQ(dataAt("../secret.txt"), std::nullopt);
    EXPECT_FALSE(Utilities::SaveTextInPersistantStorage("../secret.txt", "overwritten"));
    EXPECT_EQ(stage.folder.read("secret.txt"), "outside");
}

TEST_F(Plugin, ConnectionCheckStopsAtTheFirstSiteThatAnswers) {
    std::vector<bool> answers;
    // In the first round all three sites fail, which takes three requests and answers false. In
    // the second, /2 answers with 200, so /3 is left alone: two requests and true.
    for (int status : {500, 200}) {
        server.serve("/2", {.status = status});
        Utilities::CheckInternetConnection([&](bool online) { answers.push_back(online); });
        // The screen changes while the check is under way, and the answer must still arrive.
        stage.open("Games");
        stage.wait(0.1);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(server.requests().size(), 3u + 2u);
}

TEST_F(Plugin, WebViewBridgeCallsOutAndIsCalledBack) {
    const WebViewManager web;
    // Held by reference, because the callback is installed by the calls that follow; a copy taken
    // here would miss it.
    const auto& native = stage.recording.activityCallback;
    std::vector<std::string> visited;
    // A file address is turned away before the native side hears of it: showBrowserView appears
    // once in the calls below, for the second address.
    web.OpenBrowserView("file:///etc/passwd", 1, nullptr, nullptr);
    web.OpenBrowserView("https://site.test/", 2, nullptr, nullptr);
    web.LoadWebView("https://site.test/", 50, MoreAppsThumb::FilterRedirect,
                    [&](const std::string& url) { visited.push_back(url); });
    // The native side asks before it follows a redirect, and an empty answer tells it to stay. Web
    // addresses pass unchanged, a market address opens the store page outside the view, and ftp is
    // dropped.
    const std::vector<std::pair<std::string, std::string>> redirects{
        {"https://site.test/next", "https://site.test/next"},
        {"market://details?id=x", ""},
        {"ftp://site.test/", ""}};
    for (const auto& [url, answer] : redirects) EXPECT_EQ(native("redirectURL", url), ActivityValue(answer));
    // The listener hears of refused addresses too, so three redirects give three visits.
    EXPECT_EQ(visited.size(), redirects.size());
    EXPECT_THAT(stage.events().names("link"), ElementsAre(kPage + "x"));

    int closedWith = 0;
    web.DisplayWebView();
    web.CloseWebView();
    // The result arrives when the native side reports back, not when closing is requested; the 7
    // below stands in for that report.
    web.CloseBrowserView([&](int result) { closedWith = result; });
    native("closeBrowserView", 7);
    EXPECT_EQ(closedWith, 7);
    EXPECT_THAT(stage.events().names("activity"),
                ElementsAre("mainActivity", "getInstance", "showBrowserView", "loadWebView", "displayWebView",
                            "closeWebView", "closeBrowserView"));
    // Position 3, counted from zero, is the loadWebView call.
    EXPECT_EQ(stage.events().ofKind("activity")[3].details.at("arguments"), "https://site.test/, 50");
}

TEST_F(Plugin, WebPanelClosesOnceByItsButtonOrTheBackKey) {
    auto& ui = world().create("WebViewUI").add<WebViewUI>();
    std::vector<bool> closed;
    ui.webViewClosed.connect([&](bool flag) { closed.push_back(flag); });
    ui.CreateCloseButton();
    ui.CreateButtonStrip();
    // Creating the button and the strip does not bring the panel up; that takes OpenWebView().
    EXPECT_FALSE(isShown("WebPanel"));

    // The panel is opened twice and closed once each way, so exactly two signals may arrive. A
    // second signal for the same closing would make the list longer.
    ui.OpenWebView();
    stage.tap("MoreGames_0");
    stage.tap("CloseButton");
    stage.wait(0.1);
    ui.OpenWebView();
    stage.back();
    stage.wait(0.1);
    EXPECT_FALSE(isShown("WebPanel"));
    EXPECT_THAT(closed, ElementsAre(true, true));
    // The tap on the strip's button must not have opened a store page.
    EXPECT_THAT(stage.events().names("link"), IsEmpty());
}

}  // namespace
}  // namespace hm::test
