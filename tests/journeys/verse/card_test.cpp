/*
 * Solves a level and then works the card that follows, checking the picture it shares and saves,
 * the notes it shows and the apps it offers. Permissions and installed apps are set in the config
 * before the journey starts; a full gallery is swapped in later, while the card is up. Results are
 * read from recorded events and from the picture last saved.
 */
#include "platform/services/image_codec.h"
#include "tests/journeys/verse/player.h"
#include "tests/support/full_gallery.h"
#include "verse/play/board.h"
#include "verse/play/verse_card.h"

namespace hm::test {
namespace {

using namespace testing;

TEST(VerseCard, SharesAndSavesTheWholeVerseAtFullSizeFromAnyWindow) {
    VerseJourney game({{"HintCount", 0}});
    game.resize(324, 756);
    game.player.solve();
    EXPECT_THAT(textOf("Quote"), Not(AnyOf(HasSubstr("_"), HasSubstr("<u>"))));
    EXPECT_THAT(clippedTexts(), ElementsAre());
    EXPECT_FALSE(isShown("Instagram"));

    game.tap("share");
    EXPECT_THAT(game.events().ofKind("share").at(0).details.at("text"), StartsWith("I solved this verse"));
    const Bitmap shared = decodeImage(game.folder.read("data/Mossquill.png")).value();
    // The window is just 324 wide, so the picture is not taken at the size of the screen.
    EXPECT_EQ(shared.width, 1080);
    EXPECT_EQ(textOf("Count"), "1") << "the share earned a hint";
    // Set back to 0, so a second reward would show as 1.
    settings().setInt("HintCount", 0);
    game.tap("share");
    EXPECT_EQ(settings().getInt("HintCount", -1), 0) << "but only one a card";

    game.tap("Save");
    EXPECT_THAT(game.events().names("gallery"),
                ElementsAre(MatchesRegex("Mossquill_2025_4_3_9_5_[0-9]+\\.png")));
    // Compares decoded pixels, so the two files need not be encoded alike.
    EXPECT_TRUE(decodeImage(game.recording.lastSavedPicture).value().pixels == shared.pixels);
    game.wait(0.3);
    EXPECT_TRUE(isShown("SavedNote"));
    EXPECT_TRUE(isShown("NextBtn"));
    EXPECT_FALSE(isShown("WaterMark"));
}

TEST(VerseCard, NeverSaysSavedWithoutPermission) {
    Config config;
    config.gallery.permission = Permission::ShouldAsk;
    config.device.permissionAnswer = PermissionAnswer::DenyForGood;
    VerseJourney game({}, "Play_Path", config);
    game.player.solve();
    // The first tap brings the system's question, which is refused for good, and no note. The
    // second can no longer ask, so the note appears instead.
    for (bool asked : {false, true}) {
        game.tap("Save");
        game.wait(0.5);
        EXPECT_EQ(isShown("PermissionNote"), asked);
        EXPECT_FALSE(isShown("SavedNote"));
    }
    EXPECT_THAT(game.events().names("gallery"), ElementsAre());

    config.gallery.permission = Permission::Granted;
    // Permission is granted now, which leaves the full gallery as the cause of the failure.
    currentServices().gallery = std::make_unique<FullGallery>(config);
    game.tap("Save");
    game.wait(0.5);
    EXPECT_FALSE(isShown("SavedNote")) << "a gallery that is full saved nothing";
    EXPECT_TRUE(isShown("NextBtn"));
}

TEST(VerseCard, OffersTheInstalledPictureAppAndCanAskForAName) {
    Config config;
    config.device.installedPackages = {verse::AppexstistOrNOt::kPackage};
    VerseJourney game({}, "Play_Path", config);
    game.player.solve();
    game.tap("Instagram");
    EXPECT_EQ(game.events().ofKind("share").back().details.at("target"), verse::AppexstistOrNOt::kPackage);

    object("NextLoadPopUp").get<verse::NextLoadPopUp>()->showUserNamePop();
    // "Jo" is too short to be accepted and stays in the field, so typing "y" makes it "Joy".
    for (const char* typed : {"Jo", "y"}) {
        EXPECT_FALSE(settings().has("GetUserName"));
        game.tap("UserNameField");
        game.type(typed);
        game.tap("OKButton");
    }
    EXPECT_EQ(settings().getString("GetUserName", ""), "Joy");
    // One share came from the picture app's button and one from the accepted name; the refused
    // name sent none.
    EXPECT_EQ(game.events().ofKind("share").size(), 2);
}

}  // namespace
}  // namespace hm::test
