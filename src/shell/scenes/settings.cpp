/*
 * Builds the settings panel, hidden, and wires its buttons to a SettingsButtonManager on the
 * popup's root. The manager is added first because the buttons are bound to it, and its node
 * fields are filled as the rows are made. It later recolours the pills and shows or hides marks
 * through those fields, in places by child position, so the order in which children are added is
 * part of the contract. Rows are requested in the order in which they stack.
 */
#include "ads/ad_network_handler.h"
#include "platform/ui/input.h"
#include "services/site_links.h"
#include "shell/privacy.h"
#include "shell/scenes/home_popups.h"
#include "shell/settings_panel.h"
#include "theme/popup.h"

namespace hm {

using namespace theme;

namespace {

using Manager = SettingsButtonManager;

constexpr float kRow = 80;

// The title also names the row, so it is copied there before the label takes it by move; the two
// steps cannot be swapped.
Node& heading(Popup& popup, std::string symbol, std::string title, float height, float gap) {
    Node& row = popup.row(title, height, gap);
    at(icon(row, std::move(symbol), 44, kTeal), anchor::kLeft, {22, 0});
    label(row, "Heading", std::move(title), bold(32, kInk, Align::Start)).node().fill({.left = 62});
    return row;
}

// The left or right half of an on/off pair at the end of `row`.
Node& pairHalf(Node& row, std::string_view name, const std::string& state, Manager& manager,
               void (Manager::*action)(const std::string&)) {
    constexpr float kWidth = 116, kEnd = kRow / 2, kMiddle = 8;
    const bool left = state == "On";
    Node& half = row.addChild(fmt::format("{}{}", name, state));
    // Offsets are to the centre, from the row's right edge. The right half covers -116 to 0 and
    // the left, centred at -178, covers -236 to -120, which leaves a gap of 4.
    half.place(anchor::kRight, {left ? -1.5f * kWidth - 4 : -0.5f * kWidth, 0}, {kWidth, kRow});
    // The outer corners get half the row's height, 40, for a fully round end; the corners that
    // face the other half get 8.
    half.add<Image>(kSand,
                    left ? Corners{kEnd, kMiddle, kMiddle, kEnd} : Corners{kMiddle, kEnd, kEnd, kMiddle});
    label(half, "Text", state, bold(30));
    // The caption doubles as the argument, and the manager compares it with "On", so rewording the
    // caption would change what is stored.
    half.add<Button>().onClick(manager, action, state);
    return half;
}

// `track` counts from 1, as the stored number does, so the table is read at one less.
Node& trackButton(Popup& popup, Manager& manager, int track) {
    Node& row = popup.row(fmt::format("Track_{}", track), kRow, track == 1 ? 18 : 8);
    row.add<Image>(kSand, 22);
    label(row, "Text", AllBg_Music[track - 1].title, bold(30, kInk, Align::Start)).node().fill({.left = 76});
    // This label has to stay the second child: the manager hides child 1 on the rows after the
    // first.
    label(row, "Default", "Default", plain(26, kInk, Align::End)).node().fill({.right = 28});
    at(icon(row, "play_arrow", 40), anchor::kLeft, {42, 0});
    row.add<Button>().onClick(manager, &Manager::SelectBg_Music, track).pressedSize = 0.98f;
    return row;
}

// Child 0 is its mark.
Node& adChoice(Node& block, std::string name, std::string caption, float top, Manager& manager,
               std::string_view choice) {
    constexpr Vec2 kRing{42, 0};
    Node& row = block.addChild(std::move(name)).bandAtTop(top, kRow);
    // The mark is drawn under the ring but still shows, because the ring has a clear fill and only
    // a border.
    row.addChild("Mark").place(anchor::kLeft, kRing, Vec2(26)).add<Image>(kTeal, kRound);
    Image& ring = row.addChild("Ring").place(anchor::kLeft, kRing, Vec2(48)).add<Image>(kClear, kRound);
    ring.borderWidth = 4;
    ring.borderColor = kTeal;
    label(row, "Text", std::move(caption), plain(30, kInk, Align::Start)).node().fill({.left = 84});
    // The choice is copied into a string, so the handler does not depend on the view's storage.
    row.add<Button>().onClick(manager, &Manager::PersonalizedAds, std::string(choice)).pressedSize = 0.98f;
    return row;
}

void adChoices(Node& block, Manager& manager) {
    manager.PersonalizedAdsBtn =
        adChoice(block, "PersonalizedAdsBtn", "Personalised", 0, manager, AdNetworkHandler::kPersonalized);
    manager.NonPersonalizedAdBtn = adChoice(block, "NonPersonalizedAdBtn", "Not personalised", kRow, manager,
                                            AdNetworkHandler::kNonPersonalized);
    manager.PersonalizedAdsChecked = manager.PersonalizedAdsBtn->child(0);
    manager.NonPersonalizedAdsUnChecked = manager.NonPersonalizedAdBtn->child(0);
    // The button shares its block with the two rows, because the manager's onEnable shows either
    // the button or the rows.
    manager.ConsentBtn = quietButton(block, "ConsentBtn", "Privacy options", 420).node();
    manager.ConsentBtn->add<ConsentPrivacyButton>();
}

}  // namespace

Node& settingsPanel(Node& canvas) {
    auto popup = theme::popup(canvas, "SettingsPanel", {.title = "Settings"});
    auto& manager = popup.root.add<Manager>();

    Node& effects = heading(popup, "volume_up", "Sounds", kRow, 32);
    manager.SfxOn = pairHalf(effects, "Sfx", "On", manager, &Manager::SfxOnOff);
    manager.SfxOff = pairHalf(effects, "Sfx", "Off", manager, &Manager::SfxOnOff);

    Node& music = heading(popup, "music_note", "Music", kRow, 18);
    manager.MusicOn = pairHalf(music, "Music", "On", manager, &Manager::MusicOnOff);
    manager.MusicOff = pairHalf(music, "Music", "Off", manager, &Manager::MusicOnOff);
    // Added in track order, so index 0 holds track 1; the manager relies on this when it marks the
    // selected track.
    for (int track = 1; track <= std::ssize(AllBg_Music); ++track)
        manager.AllBg_Button.emplace_back(trackButton(popup, manager, track));

    heading(popup, "campaign", "Ads", 52, 30);
    adChoices(popup.row("AdChoices", 2 * kRow, 0), manager);
    if (hasSite())
        popup.quietButton("PrivacyPolicy", "Privacy policy").onClick(manager, &Manager::PrivacyPolicy);

    popup.close->onClick(manager, &Manager::closeSettings);
    popup.root.add<BackKeyCatcher>([&manager] { manager.closeSettings(); });
    // The nodes are built once; BgSettings shows and hides this root.
    return popup.root.setActive(false);
}

}  // namespace hm
