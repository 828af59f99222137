/*
 * Plays the promo icons against a local HTTP server that serves a version, a list of apps and
 * their pictures, and that records each request. Two observations carry the tests: the paths that
 * were asked for, which tell cache from network, and the widths of the pictures on screen, which
 * identify the apps. launch() restarts the game over the same data folder, so cached files and
 * settings pass from one start to the next. Within one run the icons go to one screen, and that is
 * why many tests launch again instead of just opening another screen.
 */
#include "platform/services/files.h"
#include "platform/services/settings.h"
#include "promo/panels.h"
#include "promo/plugin_config.h"
#include "promo/plugin_manager.h"
#include "promo/store_buttons.h"
#include "tests/stage/test_stage.h"
#include "tests/support/loopback_server.h"
#include "tests/support/network_play.h"
#include "theme/page.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Delivery = LoopbackServer::Delivery;

const std::string kVersion(OKRPluginConfig::VERSION_URL), kList(OKRPluginConfig::XML_URL);
const std::string kCachedList = "DynamicMoreApps/XmlForThumbs/moreApps.xml";
const std::string kCachedPictures = "DynamicMoreApps/SaveImages/";

// A screen that asks for the icons with a panel of only so many slots.
std::function<void(Scene&)> askingWithSlots(int slots) {
    return [slots](Scene&) {
        Node& canvas = theme::overlayCanvas("Canvas", 0);
        canvas.addChild("Asking").add<MoreAppsCanvas>();
        // Without slots the panel itself is left out, so the asking canvas finds nothing to fill.
        if (slots == 0) return;
        Node& panel = canvas.addChild(MoreAppsThumb::kPanelName);
        for (int slot = 1; slot <= slots; ++slot) panel.addChild(fmt::format("MoreApp_{}", slot));
    };
}

void addScenes(Services&) {
    const auto withPanel = [](Scene&) { addMoreAppsPanel(theme::overlayCanvas("Canvas", 0), 300); };
    // "Start" is added first so that load(0) opens it and sets up the promo services before a test
    // opens a screen of its own.
    scenes().add({"Start", addPromoServices});
    scenes().add({"First", withPanel});
    scenes().add({"Second", withPanel});
    scenes().add({"NoPanel", askingWithSlots(0)});
    scenes().add({"OneSlot", askingWithSlots(1)});
    scenes().load(0);
}

// The server lists five apps, whose icons are 10 to 50 pixels wide.
class Icons : public testing::Test {
protected:
    Icons() {
        // These are the default replies. A test replaces one by serving the same path again, and
        // the new reply counts from the next request on.
        server.serve(kVersion, {.body = "1.0"});
        server.serve(kList, {.body = listOf({"10.jpg", "20.jpg", "30.jpg", "40.jpg", "50.jpg"})});
        for (int width = 10; width <= 50; width += 10)
            server.serve(fmt::format("/{}.jpg", width), {.body = pictureOfWidth(width)});
    }

    // Nothing is escaped here, so names and links go into the XML exactly as given. The odd paths
    // of the hostile list depend on that.
    std::string entry(const std::string& name, const std::string& link) const {
        return fmt::format(R"(<Bottom Imagelink="{}" ImageClicklink="{}"/>)", server.address("/" + name),
                           link);
    }

    std::string listOf(const std::vector<std::string>& names) const {
        std::string xml;
        // The name is repeated in the link's id, so a tapped icon can be told by the link it
        // opens.
        for (const auto& name : names)
            xml += "<Icon>" + entry(name, "https://store.test/app?id=" + name) + "</Icon>";
        return "<LOAD>" + xml + "</LOAD>";
    }

    // Starts the game again and opens a screen, by default one with the panel; returns the paths it then
    // asked the server for.
    std::vector<std::string> launch(std::string_view screen = "First") {
        // The server's record grows over the whole test. Its size before the restart marks where
        // this launch begins, and the paths from there on are returned.
        const size_t before = server.requests().size();
        stage.restart();
        stage.open(screen);
        stage.wait(1);
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) paths.push_back(request.path);
        return {paths.begin() + before, paths.end()};
    }

    static std::vector<int> shownWidths(std::string_view row = "DynamicMoreAppPanel") {
        std::vector<int> widths;
        // A screen without the row gives an empty list, the same answer as a row that shows
        // nothing.
        if (!world().find(row)) return widths;
        // Slots without an image, or with a disabled one, are passed over. The widths keep the
        // order of the slots but do not tell which slot is empty.
        for (const Node* slot : object(row).children())
            if (const Image* image = slot->get<Image>(); image && image->enabled())
                widths.push_back(static_cast<int>(image->sprite.size().x));
        return widths;
    }

    // Leaves the first screen while the reply for one path is held back, and checks that the
    // second screen gets the icons once the reply is released. Callers then look at what the
    // second screen shows and at the number of requests.
    void leaveWhileStalled(const std::string& path, std::string body) {
        server.serve(path, {.body = std::move(body), .delivery = Delivery::Stalled});
        // The reply is held until release(), so the stage has to go on playing frames instead of
        // waiting for it.
        stage.waitsForNetwork = false;
        stage.open("First");
        // The screen may be left only once the request in question has gone out; leaving sooner
        // would test a different moment.
        ASSERT_TRUE(playUntil(
            stage, [&] { return !server.requests().empty() && server.requests().back().path == path; }));
        stage.open("Second");
        stage.wait(1);
        EXPECT_THAT(shownWidths(), IsEmpty());
        server.release();
        stage.waitsForNetwork = true;
        stage.wait(1);
    }

    // Looked up afresh on each call, because launch() builds the game anew.
    static MoreAppsThumb& service() { return *PluginManager::Instance->moreAppsThumb; }

    // The server stands before the stage because the stage's configuration needs its address, and
    // members are built in the order of declaration.
    LoopbackServer server;
    TestStage stage{{.config = {.hosts = {.store = "https://store.test", .promo = server.address()}}},
                    addScenes};
};

TEST_F(Icons, FirstFetchShowsThreeOnOneScreenOnly) {
    // Five apps are listed but the panel has three slots, so 40.jpg and 50.jpg are not even asked
    // for.
    EXPECT_THAT(launch(), ElementsAre(kVersion, kList, "/10.jpg", "/20.jpg", "/30.jpg"));
    EXPECT_THAT(shownWidths(), ElementsAre(10, 20, 30));
    EXPECT_THAT(clippedTexts(), IsEmpty());
    EXPECT_EQ(settings().getString("version", ""), "1.0");
    // The file keeps the listed name, although its bytes are those of a PNG.
    EXPECT_THAT(*files().read(kCachedPictures + "20.jpg"), testing::StartsWith("\x89PNG"));

    stage.tap("MoreApp_2");
    EXPECT_THAT(stage.events().names("link"),
                ElementsAre(testing::StartsWith(
                    "https://store.test/app?id=20.jpg&referrer=utm_source%3Dbrindlewick")));

    // The first screen has used up this run's turn, so the second one shows neither icons nor the
    // plate behind them.
    stage.open("Second");
    stage.wait(1);
    EXPECT_THAT(shownWidths(), IsEmpty());
    EXPECT_FALSE(isShown("Plate"));
}

TEST_F(Icons, PlacingStopsAtTheFirstMissingSlotBeforeItsPictureIsFetched) {
    // In turn, so the second start finds the list in the cache.
    const std::tuple<const char*, std::vector<std::string>, std::vector<int>> screens[] = {
        {"NoPanel", {kVersion, kList}, {}}, {"OneSlot", {kVersion, "/10.jpg"}, {10}}};
    for (const auto& [screen, asked, shown] : screens) {
        EXPECT_THAT(launch(screen), ElementsAreArray(asked)) << screen;
        EXPECT_THAT(shownWidths(), ElementsAreArray(shown)) << screen;
        stage.open("First");
        stage.wait(1);
        EXPECT_THAT(shownWidths(), IsEmpty()) << "the open screen that asked first had the run's turn";
    }
}

TEST_F(Icons, CacheLastsUntilTheVersionChangesAndServesOffline) {
    launch();
    // The version is asked for at each start. As long as it is unchanged, the list and the three
    // pictures come from the cache.
    EXPECT_THAT(launch(), ElementsAre(kVersion));
    EXPECT_THAT(shownWidths(), ElementsAre(10, 20, 30));

    // The trailing line break alone makes this a different version. The picture cache is dropped
    // with the list: 10.jpg is fetched again although it was stored, and 20.jpg, no longer listed,
    // is gone.
    server.serve(kVersion, {.body = "1.0\n"});
    server.serve(kList, {.body = listOf({"40.jpg", "10.jpg"})});
    EXPECT_THAT(launch(), ElementsAre(kVersion, kList, "/40.jpg", "/10.jpg"));
    EXPECT_FALSE(files().exists(kCachedPictures + "20.jpg"));

    // The temporary server closes at the end of this statement, which leaves an address that
    // refuses connections. The changed option takes effect at the restart inside launch().
    stage.options.config.hosts.promo = LoopbackServer().address();  // nobody listens there any more
    EXPECT_THAT(launch(), IsEmpty());
    EXPECT_THAT(shownWidths(), ElementsAre(40, 10));
}

TEST_F(Icons, WithoutNetworkTheListIsNotRequested) {
    stage.options.config.network.reachability = Reachability::None;
    EXPECT_THAT(launch(), testing::Not(testing::Contains(kList)));
    EXPECT_THAT(shownWidths(), IsEmpty());
}

TEST_F(Icons, ScreenLeftDuringTheListPassesTheIconsOn) {
    leaveWhileStalled(kList, listOf({"10.jpg", "20.jpg"}));
    EXPECT_THAT(shownWidths(), ElementsAre(10, 20));
    // Version, list and two pictures make four. The list that arrived after its screen had gone
    // was used and not requested a second time.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(Icons, ScreenLeftDuringAPicturePassesTheIconsOn) {
    leaveWhileStalled("/10.jpg", pictureOfWidth(10));
    EXPECT_THAT(shownWidths(), ElementsAre(10, 20, 30));
    // Version, list and three pictures make five, so 10.jpg was fetched once although its screen
    // had gone.
    EXPECT_EQ(server.requests().size(), 5u);
}

TEST_F(Icons, BadListIsNotCachedAndIsTriedAgainAtTheNextStart) {
    const std::string good = listOf({"10.jpg"});
    // Each reply fails at a different check: the status, the promised length, the XML, which loses
    // its last four characters "OAD>", and the content, a page as sent by a network that wants a
    // login first.
    const std::vector<LoopbackServer::Reply> replies{{.status = 500, .body = good},
                                                     {.body = good, .delivery = Delivery::CutShort},
                                                     {.body = good.substr(0, good.size() - 4)},
                                                     {.body = "<html>Please sign in</html>"}};
    for (const auto& reply : replies) {
        server.serve(kList, reply);
        launch();
        // The service reports ready even after a failed list, so its readiness does not mean that
        // there are icons to show.
        EXPECT_TRUE(service().readyToDisplay);
        EXPECT_THAT(shownWidths(), IsEmpty());
        EXPECT_FALSE(files().exists(kCachedList));
    }
    server.serve(kList, {.body = good});
    launch();
    EXPECT_THAT(shownWidths(), ElementsAre(10));
}

TEST_F(Icons, DamagedCacheIsFetchedAgain) {
    launch();
    // An unreadable list is fetched again, but unlike a new version it does not empty the picture
    // cache: 10.jpg and 30.jpg are still used and only the ruined 20.jpg is asked for.
    files().write(kCachedList, "<LOAD><Ic");
    files().write(kCachedPictures + "20.jpg", "rubbish");
    EXPECT_THAT(launch(), ElementsAre(kVersion, kList, "/20.jpg"));
    EXPECT_THAT(shownWidths(), ElementsAre(10, 20, 30));
}

TEST_F(Icons, BadPictureCostsOnlyItsOwnIcon) {
    // The last reply is a sound picture, just one pixel wider than the limit.
    const std::vector<LoopbackServer::Reply> replies{
        {.status = 500, .body = pictureOfWidth(20)},
        {.body = pictureOfWidth(20), .delivery = Delivery::CutShort},
        {.body = "not a picture"},
        {.body = pictureOfWidth(kLongestImageSide + 1)}};
    for (const auto& reply : replies) {
        server.serve("/20.jpg", reply);
        launch();
        // The fourth app does not move up to fill the gap. As the bad picture is not stored, the
        // next round asks for it again.
        EXPECT_THAT(shownWidths(), ElementsAre(10, 30));
        EXPECT_FALSE(files().exists(kCachedPictures + "20.jpg"));
    }
    stage.tap("MoreApp_1");
    EXPECT_THAT(stage.events().names("link"), ElementsAre(testing::HasSubstr("id=10.jpg")));

    // A width of 4096 is within the limit, so the picture is accepted and then shown at 512, an
    // eighth of its width.
    server.serve("/20.jpg", {.body = pictureOfWidth(4096)});
    launch();
    EXPECT_THAT(shownWidths(), ElementsAre(10, 512, 30)) << "a large picture is reduced before it is drawn";
}

TEST_F(Icons, HostileListWritesNothingElsewhereAndOpensOnlyWebAndStoreLinks) {
    // These are the paths as they reach the server. Dot segments collapse in a URL, so "a/.." asks
    // for "/" and "../../../out.jpg" for "/out.jpg", while the escaped slashes survive until the
    // server decodes them.
    for (const char* path : {"/", "/out.jpg", "/../../../up.jpg"})
        server.serve(path, {.body = pictureOfWidth(10)});
    server.serve(kList, {.body = "<LOAD><Icon><Bottom Imagelink='lacks the other'/>" +
                                 entry("a/..", "file:///etc/passwd") +
                                 entry("../../../out.jpg", "market://details?id=b") +
                                 entry("..%2F..%2F..%2Fup.jpg", "javascript://x") + "</Icon></LOAD>"});
    launch();
    // The entry without a click link is skipped. The other three are shown, since their pictures
    // are sound; it is their file names and links that have to be contained.
    ASSERT_THAT(shownWidths(), ElementsAre(10, 10, 10));
    for (const char* icon : {"MoreApp_1", "MoreApp_2", "MoreApp_3"}) stage.tap(icon);
    // Three taps give one link. The file and javascript addresses open nothing, and the market
    // address is turned into the matching page of the configured store.
    EXPECT_THAT(stage.events().names("link"),
                ElementsAre(testing::StartsWith("https://store.test/store/apps/details?id=b&referrer=")));
    // A picture may lie only in the picture cache, and other files only in the data folder. A name
    // that climbed out with ".." would show up here.
    for (const std::string& path : stage.folder.contents()) {
        EXPECT_THAT(path, testing::StartsWith(path.ends_with(".jpg") ? "data/" + kCachedPictures : "data"));
    }
}

TEST_F(Icons, RotationGivesEachAppItsTurnAndAClosedWebViewShowsIt) {
    launch();
    // The largest int is also where a plain increment would overflow. It stands for position 2;
    // the first rotation starts there and the second at position 3, counted from zero. That puts
    // 40 in front, followed by 50 and, round the end, 10.
    settings().setInt("index", std::numeric_limits<int>::max());  // 2 past a multiple of 5
    service().RotatePriorities();
    service().RotatePriorities();
    // Closing the web view refills the row in the same run, although the screen had already had
    // its turn.
    service().OnWebViewClosed(0);
    stage.wait(1);
    EXPECT_THAT(shownWidths(), ElementsAre(40, 50, 10));
    stage.tap("MoreApp_1");
    EXPECT_THAT(stage.events().names("link"), ElementsAre(testing::HasSubstr("id=40.jpg")));
}

TEST_F(Icons, BottomStripShowsDistinctThumbsOnTheCategoryListOnly) {
    server.serve(kList, {.body = listOf({"10.jpg", "10.jpg", "20.jpg", "40.jpg", "50.jpg"})});
    launch();
    // 20.jpg is listed but gets no thumb, so it must be missing from the strip. 10.jpg is listed
    // twice and must appear once. The order in the strip is left open.
    for (int width : {10, 40, 50})
        files().write(fmt::format("DynamicMoreApps/Thumbs/{}.jpg", width), pictureOfWidth(width));
    service().DisplayBottomStrip();
    stage.wait(1);
    EXPECT_THAT(shownWidths("Thumbs"), testing::UnorderedElementsAre(10, 40, 50));

    stage.open("Second");
    service().DisplayBottomStrip();
    EXPECT_FALSE(isShown("BottomStrip"));
}

}  // namespace
}  // namespace hm::test
