// The home screen's settings panel and its privacy popup.
#include "sentence/menus/home/settings_handler.h"
#include "sentence/scenes/home_pieces.h"
#include "services/site_links.h"

namespace hm::sentence {
namespace {

using namespace theme;

// Returns the button on the disc's own node, next to its Image, so that addSettingsPanel can fetch
// that Image from the button it gets back. The 112-unit disc centred 56 below the row's top
// touches that edge, and the caption ends 48 below the disc, so the switch takes 160 of the row's
// 164 units.
Button& soundSwitch(Node& row, std::string name, std::string caption, float x) {
    Image& disc = at(emblem(row, std::move(name), "", 112, kGold, kInk), anchor::kTop, {x, -56});
    label(disc.node(), "Caption", std::move(caption), bold(28))
        .node()
        .place(anchor::kBottom, {0, -28}, {180, 40});
    return disc.node().add<Button>();
}

// Returns the row's mark.
Text& adChoice(Popup& frame, std::string name, std::string caption, ChangeAdsStaus& ads,
               void (ChangeAdsStaus::*choose)()) {
    Node& row = frame.row(std::move(name), 84, 12);
    row.add<Image>(kSand.withAlpha(0.6f), 24);
    row.add<Button>().onClick(ads, choose).pressedSize = 0.98f;
    // The mark starts with an empty symbol; the caller keeps it in `ads`. At 48 wide and centred
    // on 48 it reaches from 24 to 72, which leaves 20 units before the caption at 92.
    Text& mark = at(icon(row, "", 48, kTeal), anchor::kLeft, {48, 0});
    label(row, "Caption", std::move(caption), bold(30, kInk, Align::Start)).node().fill({.left = 92});
    return mark;
}

void addLinks(Popup& frame, ChangeAdsStaus& ads, void (ChangeAdsStaus::*openPolicy)()) {
    // Leaving before the row is made keeps an empty band out of the popup when there is no site to
    // link to.
    if (!hasSite()) return;
    Node& row = frame.row("Links", 80, 12);
    // `from` is the link's left edge as a fraction of the row, and a link is half a row wide: 0.5
    // gives the right half, from 0.5 to 1.
    const auto link = [&](std::string name, std::string_view caption, float from) -> Button& {
        Text& text = label(row, std::move(name), fmt::format("<u>{}</u>", caption), bold(28, kTeal));
        return text.node().span({from, 0}, {from + 0.5f, 1}).add<Button>();
    };
    link("PrivacyLink", "Privacy policy", 0).onClick(ads, openPolicy);
    link("TermsLink", "Terms of service", 0.5f).onClick(ads, &ChangeAdsStaus::Services_hlink);
}

void addPrivacyPopup(Node& canvas, ChangeAdsStaus& ads) {
    auto frame = zoomingPopup(canvas, "privacyPopup",
                              {.title = "Your privacy", .symbol = "privacy_tip", .closeButton = false});
    frame.paragraph("Message",
                    "Ads keep this game free, and may be personalised. You can change that in the settings.");
    addLinks(frame, ads, &ChangeAdsStaus::Privacy_hlink);
    // The box is built straight on the panel rather than in a row of the frame, so it has to be
    // handed to stack() to get its place between the links and the button.
    ads.myToggle = checkBox(frame.panel, "Privacy_Toggle", "I agree to the policy and the terms");
    frame.stack(ads.myToggle->node(), 4);
    ads.myToggle->changed.connect(ads, &ChangeAdsStaus::ToggleHandling);
    ads.privacyButton =
        frame.mainButton("Privacy_Button", "Accept").onClick(ads, &ChangeAdsStaus::PrivacySetting);
    ads.privacyPopup = frame.root;
}

}  // namespace

// Both handlers sit on the canvas and not on the popups, which start switched off. They are
// therefore there to answer `opener` while the panel is hidden. The panel and the privacy popup
// share the one ChangeAdsStaus.
void addSettingsPanel(Node& canvas, Button& opener, Node& moreApps) {
    auto& handler = canvas.add<SettingsHandler>();
    auto& ads = canvas.add<ChangeAdsStaus>();
    ads.MoreAppCanvas = moreApps;

    auto frame = zoomingPopup(canvas, "SettingsPanel", {.title = "Settings"});
    handler.settingsPanel = frame.root;
    opener.onClick(handler, &SettingsHandler::OpenSettingsPanel);
    // Relies on the close button that these options leave in place; the privacy popup is built
    // without one.
    frame.close->onClick(handler, &SettingsHandler::CloseSettingsPanel);

    Node& switches = frame.row("Switches", 164, 32);
    // Centres 220 apart leave 40 units between the two captions, which are 180 wide.
    Button& sounds = soundSwitch(switches, "SoundsBtn", "Sounds", -110);
    Button& music = soundSwitch(switches, "MusicBtn", "Music", 110);
    handler.soundsBtn = sounds.onClick(handler, &SettingsHandler::OnSoundsBtnClicked).node().get<Image>();
    handler.musicBtn = music.onClick(handler, &SettingsHandler::OnMusicBtnClicked).node().get<Image>();

    frame.paragraph("AdsHeading", "Advertising", bold(28, kSoftInk, Align::Start), 28);
    ads.PersonalizeButton = adChoice(frame, "PersonalizeButton", "Personalised ads", ads,
                                     &ChangeAdsStaus::personalizeAdButtonClick);
    ads.NonPersonalizeButton = adChoice(frame, "NonPersonalizeButton", "Non-personalised ads", ads,
                                        &ChangeAdsStaus::nonPersonalizeAdButtonClick);
    addLinks(frame, ads, &ChangeAdsStaus::OpenPrivacyPolicy);
    addPrivacyPopup(canvas, ads);
}

}  // namespace hm::sentence
