/*
 * Checks that promotional icons and links to other games appear only when their hosts and ids are
 * configured. For each case a loopback server hands out a version, a list and three pictures, and
 * a returning player walks from the home screen to the categories. What shows on the way, and what
 * was asked of the server, is compared with the case's settings.
 */
#include "platform/services/settings.h"
#include "platform/ui/image.h"
#include "promo/plugin_config.h"
#include "tests/journeys/journey.h"
#include "tests/support/loopback_server.h"
#include "tests/support/network_play.h"

namespace hm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The widths of the icons that show a picture; the server's are as wide as their number.
std::vector<int> iconWidths() {
    // A picture's width stands for its identity, so the list shows both which icons arrived and in
    // what order. Slots without an enabled image are passed over.
    std::vector<int> widths;
    for (const Node* slot : object("DynamicMoreAppPanel").children())
        if (const Image* image = slot->get<Image>(); image && image->enabled())
            widths.push_back(static_cast<int>(image->sprite.size().x));
    return widths;
}

TEST(Promotion, TheRealScreensCarryOnlyWhatIsConfigured) {
    struct Case {
        const char* what;
        bool promoHost, storeHost;
        std::vector<std::string> moreGames;
    };
    // After the full case, each one takes away a single thing, so a failure points at the setting
    // that caused it.
    const Case cases[] = {{"everything", true, true, {"g0", "g1"}},
                          {"no promotion host", false, true, {"g0", "g1"}},
                          {"no store host", true, false, {"g0", "g1"}},
                          {"one more-games id", true, true, {"g0"}}};
    for (const auto& [what, promoHost, storeHost, moreGames] : cases) {
        SCOPED_TRACE(what);
        LoopbackServer server;
        server.serve(std::string(OKRPluginConfig::VERSION_URL), {.body = "1"});
        std::string list;
        for (int width : {10, 20, 30}) {
            const std::string picture = fmt::format("/{}.png", width);
            server.serve(picture, {.body = pictureOfWidth(width)});
            list +=
                fmt::format(R"(<Icon><Bottom Imagelink="{}" ImageClicklink="https://store.test/a"/></Icon>)",
                            server.address(picture));
        }
        // The list can be put together only now, because each entry holds the server's own address
        // for its picture.
        server.serve(std::string(OKRPluginConfig::XML_URL), {.body = "<LOAD>" + list + "</LOAD>"});

        // Every other host is the same server, so that anything asked of it shows.
        Config config{.hosts = {.site = server.address(),
                                .store = storeHost ? server.address() : "",
                                .survey = server.address(),
                                .pictures = server.address(),
                                .promo = promoHost ? server.address() : "",
                                .templateServer = server.address()},
                      .store = {.moreGames = moreGames}};
        // A returning player, whom the verses button takes to the categories.
        Journey game({.config = std::move(config), .prepare = [] {
                          // Without these marks, the privacy panel or a first-time path could
                          // stand between the player and the categories.
                          for (const char* done : {"PrivacyAgreey", "Tutohand", "DirectGamePlay"})
                              settings().setString(done, "Done");
                      }});
        game.await("the intro to end", [] { return !isShown("FirstScreen"); });
        game.wait(1);
        if (promoHost) {
            EXPECT_THAT(iconWidths(), ElementsAre(10, 20, 30));
        } else {
            EXPECT_FALSE(world().find("DynamicMoreAppPanel"));
            // All the other hosts point at this server too, so an empty request log shows that
            // nothing at all was fetched.
            EXPECT_THAT(server.requests(), IsEmpty());
        }

        game.tap("PlayButton");
        game.waitForScene("GameSelection");
        game.tap("Play_Categories");
        game.waitForScene("Cat_selection");
        // The pair of buttons needs both a store and two ids; one id alone leaves it out
        // altogether.
        if (storeHost && moreGames.size() == 2) {
            game.events().take();
            game.tap("MoreGames_0");
            // Either id may stand in the first place, so the pattern accepts g0 and g1.
            EXPECT_THAT(game.events().names("link"),
                        ElementsAre(testing::MatchesRegex(".*/store/apps/details\\?id=g[01]&referrer=.*")));
        } else {
            EXPECT_FALSE(world().find("MoreGamesPair"));
        }
    }
}

}  // namespace
}  // namespace hm::test
