/*
 * Builds the popup shown over a solved verse: a picture with the verse on it, a row of buttons,
 * two notes and a nested popup that asks for a name. cardTemplate makes the popup and its
 * NextLoadPopUp first, because the helpers bind clicks to that component and store in it the nodes
 * it will need. The finished root is returned to the caller.
 */
#include "verse/scenes/card_template.h"

#include "theme/popup.h"
#include "theme/verse_block.h"
#include "verse/play/verse_card.h"

namespace hm::verse {
namespace {

constexpr float kPictureHeight = 680;
constexpr float kCardSizeUnit = 2.6f;

// The picture is the top of the background, and its text keeps to the sky.
void addPicture(theme::Popup& popup, NextLoadPopUp& card) {
    Node& frame = popup.row("PanelBg", kPictureHeight);
    // Begins with an empty sprite. The Image is kept in card.picture so that a picture can be set
    // on it later.
    card.picture = frame.add<Image>(Sprite());
    card.picture->coverFrom = anchor::kTop;

    const auto block = theme::verseBlock(frame, "Quote", "writter", 16);
    block.root.bandAtTop(56, 400, 36);
    block.verse.style.sizeUnit = kCardSizeUnit;
    card.quote = block.verse;
    card.writer = block.reference;
    // A child of the frame, as the verse is, so it belongs to the picture, while the notes hang on
    // the panel.
    card.WaterMark = theme::label(frame, "WaterMark", "Hallowmere", theme::display(26));
    card.WaterMark->node().bandAtTop(18, 36);
}

void addButtons(theme::Popup& popup, NextLoadPopUp& card) {
    Node& row = popup.row("Buttons", theme::kRoundButton);
    // Neighbours stand 140 apart in both cases: at -140, 0 and 140 with Instagram, or at -70 and
    // 70 without it, which leaves the middle button no room. The flag is read once, so it must be
    // settled before the card is built.
    const float step = AppexstistOrNOt::InstagramPresent ? 140 : 70;
    const auto button = [&](const char* name, const char* symbol, float x,
                            void (NextLoadPopUp::*action)()) -> Node& {
        return theme::at(theme::roundButton(row, name, symbol, kWhite), anchor::kCentre, {x, 0})
            .onClick(card, action)
            .node();
    };
    card.SaveBtn = button("Save", "save_alt", -step, &NextLoadPopUp::SaveQuote);
    // Shares its handler with the share button, and the handler takes no argument that would tell
    // the two apart.
    card.InstaBtn = button("Instagram", "photo_camera", 0, &NextLoadPopUp::ShareQuote);
    card.shareBtn = button("share", "share", step, &NextLoadPopUp::ShareQuote);

    card.shareBadge = card.shareBtn->addChild("HintBadge").place(anchor::kTopRight, {34, -6}, {112, 42});
    card.shareBadge->add<Image>(theme::kTeal, kRound);
    theme::label(*card.shareBadge, "Text", "+1 hint", theme::bold(26, kWhite));
    // Puts the badge ahead of the button's other children, so child 0 of the share button is the
    // badge and not the symbol.
    card.shareBadge->setSiblingIndex(0);

    card.NextBtn =
        popup.mainButton("NextBtn", "Next", 24).onClick(card, &NextLoadPopUp::LoadNextLevel).node();
}

// At the picture's foot, clear of the buttons. It belongs to the panel, so that it is never in a capture.
Node& noteOnPicture(theme::Popup& popup, std::string name, std::string message) {
    // Measured from the panel's foot, not the picture's, so it has to change if the rows below the
    // picture change height.
    constexpr float kAbovePanelFoot = 310;
    Node& note = theme::note(popup.panel, std::move(name), std::move(message));
    note.anchoredPosition.y = kAbovePanelFoot;
    return note.setActive(false);
}

void addUserNamePopup(Node& root, NextLoadPopUp& card) {
    auto popup = theme::popup(root, "UserNamePopUp", {.title = "Your name"});
    card.userNameField = theme::inputField(popup.panel, "UserNameField", "Name");
    // The field is made directly on the panel, so it has to be stacked by hand, and before the
    // paragraph and button that go below it.
    popup.stack(card.userNameField->node());
    card.userName = popup.paragraph("Message", "", theme::bold(28, theme::kPlum));
    popup.mainButton("OKButton", "OK", 12).onClick(card, &NextLoadPopUp::OKUserNamePop);
    popup.close->onClick(card, &NextLoadPopUp::CloseUserNamePop);
    card.userNamePopup = popup.root.setActive(false);
}

}  // namespace

Node& cardTemplate(Node& canvas) {
    auto popup =
        theme::popup(canvas, "NextLoadPopUp", {.title = "Well done", .closeButton = false, .easesIn = false});
    // The popup's own easing is turned off in the options above, and EaseIn is added here once the
    // root has its resting place.
    popup.root.restAt(18).add<theme::EaseIn>();  // the board punches it by 0.9
    auto& card = popup.root.add<NextLoadPopUp>();
    addPicture(popup, card);
    addButtons(popup, card);
    card.savedNote = noteOnPicture(popup, "SavedNote", "Saved to your pictures");
    card.permissionNote = noteOnPicture(popup, "PermissionNote", "Saving is not allowed");
    addUserNamePopup(popup.root, card);
    return popup.root;
}

}  // namespace hm::verse
