/*
 * Fills the card from the current board, then shares or saves a picture of it, or moves on to the
 * next level. Both kinds of picture come from capture, called by a routine that first waits for
 * the end of the frame. shareBtnName is shared state outside the card: a press sets or clears it,
 * and share reads it later to choose the app.
 */
#include "verse/play/verse_card.h"

#include "ads/app_open_ad_service.h"
#include "platform/core/strings.h"
#include "platform/services/activity.h"
#include "platform/services/settings.h"
#include "platform/ui/view.h"
#include "services/picture_export.h"
#include "theme/popup.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/play/board.h"
#include "verse/play/board_controls.h"
#include "verse/play/board_events.h"
#include "verse/rules/backdrop.h"
#include "verse/rules/level.h"
#include "verse/rules/progress.h"
#include "verse/rules/verse_text.h"

namespace hm::verse {
namespace {

constexpr const char* kAlbum = "Mossquill";
constexpr const char* kPictureFile = "Mossquill.png";
constexpr const char* QuoteShareMessage =
    "I solved this verse via a new Moss quill game. Download and play now: ";

// The card is drawn afresh at this width, so the picture is whole and sharp however small the window is.
constexpr int kPictureWidth = 1080;

}  // namespace

void AppexstistOrNOt::onStart() {
    InstagramPresent = activity().isInstalled(kPackage);
}

void NextLoadPopUp::onCreate() {
    const script& board = *script::Instance;
    quote->text = board.MakefullQuote();
    quote->style.size = cardFontSize(quote->text);
    writer->text = "-" + AuthorName;
    for (Text* text : {quote, writer, WaterMark}) text->color = textColorOn(board.tempbg);
    picture->sprite = backgroundPath(board.tempbg);
    // Shown at zero hints, the count at which the card's first share adds one.
    shareBadge->setActive(progress::hints() < 1);
    Activatebtns();
}

// Switches between two looks: on screen the card has buttons and round corners, in the picture a
// watermark and square corners.
void NextLoadPopUp::showButtons(bool shown) {
    for (Node* button : {SaveBtn, shareBtn, NextBtn}) button->setActive(shown);
    InstaBtn->setActive(shown && AppexstistOrNOt::InstagramPresent);
    WaterMark->node().setActive(!shown);
    picture->corners = shown ? theme::kRadius : 0;
}

Bitmap NextLoadPopUp::capture() {
    DeActivatebtns();
    Bitmap card = captureObject(picture->node(), kPictureWidth);
    // The buttons must come back before the return, or the player would be left with a card that
    // cannot be pressed.
    Activatebtns();
    return card;
}

void NextLoadPopUp::ShareQuote() {
    // The name of the pressed node decides the target: "Instagram" picks that app, another name
    // leaves the choice open. With nothing selected the earlier name stays.
    if (const Node* pressed = pointerEvents().selected()) shareBtnName = pressed->name;
    run(share());
}

void NextLoadPopUp::shareWithAnyApp() {
    shareBtnName.clear();
    run(share());
}

Routine NextLoadPopUp::share() {
    co_await endOfFrame();
    writeAndSharePicture({.file = kPictureFile,
                          .picture = capture(),
                          .text = withStoreLinks(QuoteShareMessage),
                          .targetApp = shareBtnName == "Instagram" ? AppexstistOrNOt::kPackage : ""});
    events::logWithMode("Image shared");
    IncreaseHint();
}

void NextLoadPopUp::IncreaseHint() {
    // The exchange comes first, so the card's first share uses up its chance even while hints
    // remain. Sharing with 3 hints left and again with 0 adds nothing the second time.
    if (!std::exchange(hintBool, true) && progress::hints() == 0) progress::setHints(1);
    shareBadge->setActive(progress::hints() == 0);
    script::Instance->screen->showHintCount();
}

void NextLoadPopUp::SaveQuote() {
    const Permission permission = checkGalleryPermission();
    // Only Granted starts the save; an answer that is neither of these two ends the press without
    // a picture or a note.
    if (permission == Permission::Granted) run(save());
    if (permission == Permission::Denied) showPermissionNote();
}

Routine NextLoadPopUp::save() {
    co_await endOfFrame();
    // The picture is taken before the flash is added, which keeps the flash out of it. A failed
    // save ends here, with no sound, event or note.
    if (!saveToGallery(capture(), kAlbum, kPictureFile)) co_return;
    const Ref<Node> flash = theme::flash(node(), "CaptureImage");
    SFXsound::PlaySound("screenshot sound");
    events::logWithMode("Image Saved");
    co_await seconds(0.2);
    flash->destroy();
    showSavedNote();
}

void NextLoadPopUp::showNote(Node& note) {
    note.setActive(true);
    after(1, [&note] { note.setActive(false); });
}

void NextLoadPopUp::LoadNextLevel() {
    // NextBool stays set for the life of the card, so a second press cannot advance the board
    // twice.
    if (std::exchange(NextBool, true)) return;
    AppOpenAdService::HandleOnAdClosed();
    SFXsound::PlaySound("back button");
    script::Instance->LoadNextLoadPopUp2();
}

void NextLoadPopUp::OKUserNamePop() {
    constexpr int kShortestName = 3;
    // A name of three characters passes. A shorter one leaves the popup open, and the message is
    // cleared by the delayed call.
    if (characterCount(userNameField->text()) >= kShortestName) return shareAs(userNameField->text());
    userName->text = "Please enter valid name.";
    after(1, [this] { userName->text.clear(); });
}

// Closing the popup still shares, with a placeholder stored as the name. The target app is
// whatever shareBtnName last held.
void NextLoadPopUp::CloseUserNamePop() {
    shareAs("NoUserName");
}

void NextLoadPopUp::shareAs(const std::string& name) {
    settings().setString("GetUserName", name);
    userNamePopup->setActive(false);
    run(share());
}

}  // namespace hm::verse
