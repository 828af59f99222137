// The desktop's own share sheet and toasts, which every other journey has recorded instead.
#include "ads/ad_network_handler.h"
#include "app/overlays/share_overlay.h"
#include "app/overlays/toast_overlay.h"
#include "tests/journeys/verse/player.h"

namespace hm::test {
namespace {

using namespace testing;

TEST(DesktopShareSheet, HoldsTheBoardUntilItIsClosedAndThenReports) {
    VerseJourney game;
    // Replaces the recording share sheet once the game is running, so the shares below open the
    // real overlay.
    currentServices().shareSheet = std::make_unique<app::ShareOverlay>();
    game.resize(540, 960);
    game.tap("AskFriend");
    game.wait(3);
    EXPECT_THAT(textOf("Message"), AllOf(StartsWith("Hey, I'm stuck"), EndsWith("while playing")));
    EXPECT_THAT(clippedTexts(), IsEmpty());
    // The board's own buttons must be out of reach while the sheet lies over it.
    EXPECT_THAT(reachableButtons(),
                Each(Pointee(Field(&Node::name, AnyOf("CopyText", "OpenPicture", "CloseBtn")))));
    // The flag stays up as long as the sheet is open, however long that lasts, and comes down
    // within 2.1 of its closing.
    EXPECT_TRUE(AdNetworkHandler::dontloadAppopen);

    game.back();
    game.wait(2.1);
    EXPECT_FALSE(AdNetworkHandler::dontloadAppopen);
    game.player.solve();

    game.tap("share");
    game.wait(0.5);
    // The file goes while the sheet still offers it, so opening it has to fail with a toast and
    // leave the sheet usable.
    std::filesystem::remove(game.options.dataFolder / "Mossquill.png");
    game.tap("OpenPicture");
    EXPECT_THAT(game.events().names("toast"), ElementsAre("The picture could not be opened"));
    game.tap("CloseBtn");
    game.player.next();
    EXPECT_EQ(textOf("LevelNumber"), "Level 2");
}

TEST(DesktopToasts, ReplaceOneAnotherOutliveTheSceneAndGoByThemselves) {
    PlayerJourney game;
    currentServices().toasts = std::make_unique<app::ToastOverlay>();
    const std::string message = "Unlock the previous level to play this level";
    toasts().show("Soon replaced");
    game.wait(1);
    // Shown without waiting for the first toast to go; the text found after the change of scene
    // must be this one.
    toasts().show(message);
    game.wait(0.3);
    game.tap("Play_Sentence");  // from under the toast
    game.waitForScene("QTN_Cat_selection");
    EXPECT_EQ(textOf("Toast"), message);
    EXPECT_THAT(clippedTexts(), IsEmpty());
    // Nothing is tapped here, so the toast has to end by its own time.
    game.await(
        "the toast to go", [] { return !isShown("Toast"); }, 3);
}

}  // namespace
}  // namespace hm::test
