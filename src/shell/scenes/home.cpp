/*
 * Builds the home scene in one pass: services first, then the page with its scripts, then what is
 * always in view, and last the layers that lie over it. The scripts are added to the page root
 * before the widgets because buttons and panels are bound to them by reference. Nodes that the
 * scripts must act on later are handed over through their public fields. From then on the intro's
 * animation sets the pace, as it asks for the privacy step while the night is still fading.
 */
#include "ads/ads_controller.h"
#include "platform/motion/animator.h"
#include "platform/services/config.h"
#include "promo/panels.h"
#include "promo/plugin_manager.h"
#include "services/long_lived.h"
#include "shell/device_back_handler.h"
#include "shell/exit_popup.h"
#include "shell/home_script.h"
#include "shell/privacy.h"
#include "shell/scenes/home_popups.h"
#include "shell/scenes/scenes.h"
#include "shell/settings_panel.h"
#include "theme/page.h"

namespace hm {

using namespace theme;

namespace {

constexpr Vec2 kTitleAt{0.5f, 0.8f}, kPlayAt{0.5f, 0.24f};
constexpr float kMoreAppsGap = 24, kLiftAboveMoreApps = 56;

// A wide window crops the dark top off the sky, so night is drawn down again behind the pale title.
class Nightfall : public Behaviour {
public:
    // Sets the veil for the window as it already is, without waiting for a first resize.
    void onCreate() override { onScreenResized(); }
    void onScreenResized() override {
        constexpr float kFromAspect = 0.5f, kFullAtAspect = 0.8f;
        const Vec2 screen = world().screen.size();
        // A 9:16 window has an aspect of 0.5625, so alpha is 0.0625 / 0.3, about 0.21. At 0.5 or
        // narrower the veil vanishes, and from 0.8 it is at full strength.
        node().alpha =
            std::clamp((screen.x / screen.y - kFromAspect) / (kFullAtAspect - kFromAspect), 0.f, 1.f);
    }
};

void nightfall(Node& background) {
    constexpr Color kDusk = Color::hex(0x2c1660);
    Node& veil = background.addChild("Nightfall").span({0, 0.48f}, {1, 1});
    veil.add<Image>(kDusk).bottomColor = kDusk.withAlpha(0);
    veil.add<Nightfall>();
}

void wordmark(Node& parent) {
    label(parent, "Wordmark", "Hallowmere", display(106)).node().place(kTitleAt, {0, 0}, {680, 160});
}

// Night, with only the name in it, lifts from the landscape. A returning player need not wait for it.
Node& intro(Node& canvas, PrivacyScript& privacy) {
    constexpr float kLength = 0.9f, kPanelAt = 0.6f;
    Node& screen = canvas.addChild("FirstScreen").fill();
    // Taps are held back only when the privacy panel is due; otherwise they reach the buttons
    // while the night lifts.
    screen.add<Image>(kNight).blocksPointer = PrivacyScript::isPanelDue();
    wordmark(screen);
    // The privacy event comes at 0.6 of 0.9 seconds, two thirds through, when the eased alpha is
    // down to about 0.15. The last event switches the screen off once it is clear.
    screen.add<Animator>().state(
        "Intro", {.length = kLength,
                  .pose = [&screen](float progress) { screen.alpha = 1 - ease(Ease::InOutCubic, progress); },
                  .events = {{kPanelAt, [&privacy] { privacy.ShowPrivacyPopUp(); }},
                             {kLength, [&screen] { screen.setActive(false); }}}});
    return screen;
}

Button& playButton(Node& parent) {
    Button& button = mainButton(parent, "PlayButton", "Play");
    // With a promo host configured the button moves up by 56 to leave room for the panel of other
    // apps.
    const float lift = config().hosts.promo.empty() ? 0 : kLiftAboveMoreApps;
    Node& node = button.node().place(kPlayAt, {0, lift}, {390, 116});
    node.getBelow<Text>()->style.size = 52;
    node.get<Image>()->shadow = kDeepShadow;
    // The sine is 0 at both ends and 1 halfway, so the button grows by a tenth and is back at its
    // own size when Idle takes over.
    const auto swell = [&node](float progress) { node.punch = Vec3(0.1f * std::sin(kPi * progress)); };
    node.add<Animator>()
        .state("Idle")
        .state("Tap", {.length = 0.25f, .pose = swell, .next = "Idle"})
        .onTrigger("PlayBtn_tap", "Tap");
    return button.onClick(node.add<playBtnAnim>(), &playBtnAnim::PlayBtn_anim);
}

}  // namespace

void buildHome(Scene& scene) {
    addShellServices(scene);
    AdNetworkHandler& adManager = addAdServices(scene);
    addPromoServices(scene);
    scene.add("DeviceBackHandler").add<DeviceBackHandler>();

    const Page page = theme::page(scene, {.background = "Menus/dusk"});
    auto& home = page.root.add<HomeScript>();
    auto& privacy = page.root.add<PrivacyScript>();
    auto& holder = page.root.add<BgSettings>();
    home._testAds = config().ads.testAds;

    nightfall(page.background.node());
    wordmark(page.column);
    label(page.column, "Tagline", "Four word games from the Bible", plain(34, kPaper))
        .node()
        .place(kTitleAt, {0, -100}, {640, 56});
    home._playButton = playButton(page.column).onClick(home, &HomeScript::PlayBtn_OnClicked);
    home._settingsButton =
        page.headerButton("SettingsBtn", "settings").onClick(holder, &BgSettings::GetSettingPanel);
    page.back->onClick(home, &HomeScript::BackBtn);
    addMoreAppsPanel(page.body, kMoreAppsGap);

    // Built before the panels, so that the privacy panel, a later child of the same root, lies
    // over the night that is still fading.
    home._firstScreenGO = intro(page.root, privacy);
    home.SettingDailog = holder.panel = settingsPanel(page.root);
    home._privacyPopupGO = privacy.Privacy_obj = privacyPanel(page.root, home);
    page.root.add<LoadExitPopUP>().ExitPopUP = exitPopup(page.root);
    // The ad handler and the privacy script share this one node, so a change by either shows for
    // both.
    adManager.ConsentLoadingScreen = privacy.ConsentLoadingScreen = consentLoadingScreen(page.root);
}

}  // namespace hm
