/*
 * Builds the settings fan and the popups of the home screen, and connects them to the components
 * that act on them. The popups are created inactive and shown later by their owners. The fan is
 * driven by the animator value "Setting_Stage", whose three stages SettingBtnHandler defines. The
 * terms popup and the exit popup meet in ToggleBtnManager, which holds both, so that the back key
 * on the terms can open the other.
 */
#include "platform/motion/ease.h"
#include "platform/services/config.h"
#include "platform/ui/input.h"
#include "theme/popup.h"
#include "theme/widgets.h"
#include "wordsearch/menus/home_popups.h"
#include "wordsearch/menus/home_settings.h"
#include "wordsearch/scenes/pieces.h"

namespace hm::wordsearch {
namespace {

using namespace theme;

// A row that looks like a check box, but whose tick its owner sets.
Button& choice(Popup& frame, std::string name, std::string caption, Ref<Node>& tick) {
    // The check box is made for its looks alone: its Toggle is destroyed and a Button takes the
    // clicks, so a tap does not change the tick by itself. The row is fetched first, because `box`
    // must not be used after destroy().
    Toggle& box = checkBox(frame.panel, std::move(name), std::move(caption));
    Node& row = frame.stack(box.node(), 8);
    box.destroy();
    tick = row.find("Checkmark");
    return row.add<Button>();
}

Node& infoPopup(Node& canvas) {
    Popup frame = popup(canvas, "InfoPopUp", {.title = "About ads", .symbol = "info"});
    auto& info = frame.panel.add<InfoPanelPopUp>();
    frame.paragraph("Message", "Ads keep the game free. Which kind would you like?");
    choice(frame, "Personalised", "Ads chosen for me", info.personalisedTick)
        .onClick(info, &InfoPanelPopUp::personalisedClick);
    choice(frame, "NonPersonalised", "General ads", info.nonPersonalisedTick)
        .onClick(info, &InfoPanelPopUp::non_PersonalisedClick);
    frame.quietButton("PrivacyLink", "Privacy policy").onClick(info, &InfoPanelPopUp::PrivacyLinkClicked);
    // The close button and the back key end in the same closePopUp(), so both ways out have the
    // same effect.
    frame.close->onClick(info, &InfoPanelPopUp::closePopUp);
    frame.root.add<BackKeyCatcher>([&info] { info.closePopUp(); });
    return frame.root.setActive(false);
}

// Host and path are joined with nothing between them, so the callers' paths begin with a slash.
// The result is rich text, which needs OpenHyperLink on the text's node to react to a tap.
std::string siteLink(std::string_view path, std::string_view caption) {
    return fmt::format("<link=\"{}{}\"><color=blue><u>{}</u></color></link>", config().hosts.site, path,
                       caption);
}

void addTerms(Node& canvas, ToggleBtnManager& manager) {
    // Made without a close button, so `frame.close` is not to be used here. The popup offers
    // "Continue", and the back key leads to the exit popup.
    Popup frame = popup(canvas, "TermsPopUp", {.title = "Welcome", .symbol = "spa", .closeButton = false});
    const auto message = fmt::format("Before you play, please read our\n{} and {}.",
                                     siteLink("/termsofservice/", "terms of service"),
                                     siteLink("/privacy/", "privacy policy"));
    frame.paragraph("Terms", message).node().add<OpenHyperLink>();
    manager.ToggleBtn = checkBox(frame.panel, "ToggleBtn", "I have read them and agree");
    manager.ToggleBtn->changed.connect(manager, &ToggleBtnManager::toggleButtonUpdate);
    frame.stack(manager.ToggleBtn->node());
    manager.ContinueBtn =
        frame.mainButton("ContinueBtn", "Continue").onClick(manager, &ToggleBtnManager::continueBtnClick);
    // Exit_Popup is still unset when this is built. The field is read at the key press, by which
    // time addHomePopups() has filled it.
    frame.root.add<BackKeyCatcher>([&manager] { manager.Exit_Popup->setActive(true); });
    manager.privacyPopUp = frame.root.setActive(false);
}

Node& exitPopup(Node& canvas) {
    Popup frame = popup(canvas, "Exit_Popup", {.title = "Leave already?", .symbol = "logout"});
    auto& exit = frame.root.add<ExitPopUp>();
    frame.paragraph("Message", "Your progress is saved.");
    frame.mainButton("Exit_No", "Keep playing").onClick(exit, &ExitPopUp::Exit_No);
    frame.quietButton("Exit_Yes", "Exit").onClick(exit, &ExitPopUp::Exit_Yes);
    // Closing the popup or pressing back counts as "Keep playing"; leaving takes the explicit
    // button.
    frame.close->onClick(exit, &ExitPopUp::Exit_No);
    frame.root.add<BackKeyCatcher>([&exit] { exit.Exit_No(); });
    return frame.root.setActive(false);
}

}  // namespace

void addSettingsFan(const Page& page) {
    constexpr float kSeconds = 0.25f, kStep = 104;
    Node& fan = page.header.addChild("SettingsFan");
    Button& gear = page.headerButton("SettingBtn", "settings");
    // The fan has no size and lies exactly on the gear, so its buttons slide out from there. It
    // can be placed only after the gear exists.
    fan.place(anchor::kTopRight, gear.node().anchoredPosition, {0, 0});

    auto& handler = fan.add<SettingBtnHandler>();
    handler.infoPanel = infoPopup(page.root);
    gear.onClick(handler, &SettingBtnHandler::SettingBtnClick);
    for (const char* name : {"volume_on", "music_on", "info"}) {
        Button& button = roundButton(fan, name, "info");
        // One handler serves all three buttons, so each passes its own node to tell them apart.
        button.onClick(handler, &SettingBtnHandler::BtnClicked, &button.node());
    }

    // Poses the whole fan for a share from 0, folded, to 1, open. Half way, the cubic ease gives
    // 0.875: the gear is turned by 105 degrees, and the third button stands at -104 * 3 * 0.875 =
    // -273. At 0 the buttons are inactive, not just transparent, so they cannot be pressed behind
    // the gear.
    const auto spread = [&fan, &gear](float share) {
        const float eased = ease(Ease::OutCubic, share);
        gear.node().child(0).rotation.z = 120 * eased;
        for (Node* button : fan.children()) {
            button->setActive(share > 0).alpha = eased;
            button->anchoredPosition.x = -kStep * (button->siblingIndex() + 1) * eased;
        }
    };
    // Fires at the end of "Closing", telling the handler that the buttons are in. "Closing" is the
    // opening pose run backwards, so the time here must stay equal to that state's length.
    const AnimationEvent folded{kSeconds, [&handler] { handler.SettingAnimEvent(); }};
    fan.add<Animator>()
        .state("Closed", {.pose = [spread](float) { spread(0); }})
        .state("Open", {.length = kSeconds, .pose = spread})
        .state("Closing",
               {.length = kSeconds, .pose = [spread](float t) { spread(1 - t); }, .events = {folded}})
        .onValue("Setting_Stage", SettingBtnHandler::kClosed, "Closed")
        .onValue("Setting_Stage", SettingBtnHandler::kOpen, "Open")
        .onValue("Setting_Stage", SettingBtnHandler::kClosing, "Closing");
}

void addHomePopups(const Page& page) {
    auto& manager = page.root.add<ToggleBtnManager>();
    // The terms keep a reference to the manager, so it has to exist first and stay on the page's
    // root as long as they do.
    addTerms(page.root, manager);
    manager.Exit_Popup = exitPopup(page.root);
}

}  // namespace hm::wordsearch
