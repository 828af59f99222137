/*
 * Gives dialogs their movement and gives a canvas the objects that dialogs depend on.
 * animateDialog builds the show and hide poses and an animator that plays them on the "show" and
 * "hide" triggers. addDialogs creates the overlay, the tagged root and the controller, which find
 * one another at run time by tag and by the controller's shared instance.
 */
#include "toolkit/dialogs/dialog_frame.h"

#include "toolkit/dialogs/dialog_templates.h"

namespace hm {
namespace {

constexpr float kShowSeconds = 0.25f, kHideSeconds = 0.16f;
constexpr float kSmallestPanel = 0.9f;

}  // namespace

void animateDialog(Dialog& dialog, Node& panel) {
    Node& root = dialog.node();
    const auto show = [&root, &panel](float t) {
        root.alpha = ease(Ease::OutCubic, t);
        // OutBack overshoots before it settles, so the panel grows from 0.9 to slightly beyond
        // full size and comes back to 1.
        panel.squeeze = std::lerp(kSmallestPanel, 1.f, ease(Ease::OutBack, t));
    };
    const auto hide = [&root, &panel](float t) {
        root.alpha = 1 - t;
        panel.squeeze = std::lerp(1.f, kSmallestPanel, ease(Ease::InQuad, t));
        panel.ignoresPointer = true;
        // The overlay goes the moment the last dialog closes; that dialog carries the dimming out with it.
        Image* scrim = root.get<Image>();
        // The colour is compared with its alpha set to 1 because alpha is the part that changes
        // here. While another dialog is open this image stays clear, as the overlay is still
        // dimming.
        if (scrim && scrim->color.withAlpha(1) == theme::kNight)
            scrim->color.a = isAnyDialogShowing() ? 0 : theme::kScrim.a;
    };
    dialog.background = panel;
    // Must be set before the animator is built, since the Hide state copies its clip from here.
    dialog.hidingAnimation = AnimationClip{.length = kHideSeconds, .pose = hide};
    dialog.anim = root.add<Animator>()
                      .state(Dialog::kIdle)
                      .state("Show", {.length = kShowSeconds, .pose = show, .next = Dialog::kIdle})
                      .state("Hide", *dialog.hidingAnimation)
                      .onTrigger("show", "Show", Dialog::kIdle)
                      .onTrigger("hide", "Hide", Dialog::kIdle);
}

DialogController& addDialogs(Node& canvas, DialogOverlay::StartHook onOverlayStarted) {
    Node& overlay = canvas.addChild("DialogOverlay").fill();
    overlay.sortingOrder = theme::layer::kPopup;
    Image& scrim = overlay.add<Image>(theme::kScrim);
    scrim.blocksPointer = true;
    scrim.setEnabled(false);

    Node& root = canvas.addChild("DialogRoot").fill();
    // GetDialog finds the parent for new dialogs by this tag; without it each request ends in
    // null.
    root.tag = "DialogRoot";
    root.sortingOrder = theme::layer::kPopup;

    auto& controller = canvas.addChild("DialogController").add<DialogController>();
    controller.baseDialogs = {
        {DialogType::YesNo, yesNoDialog},       {DialogType::Ok, okDialog},
        {DialogType::QuitGame, quitGameDialog}, {DialogType::RateGame, rateDialog},
        {DialogType::Settings, settingDialog},  {DialogType::PrivacyPolicy, privacyDialog},
    };
    // Added after the Image, which DialogOverlay::onCreate fetches, and after the controller,
    // which its onStart connects to.
    overlay.add<DialogOverlay>(std::move(onOverlayStarted));
    return controller;
}

}  // namespace hm
