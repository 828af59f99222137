/*
 * Asks the player whether to watch an ad and sends the answer out as a signal. EnablePopUp grows
 * the panel and frees the buttons once it is full size; accept and decline both go through
 * DisablePopUp, which shrinks the panel, hides the popup and then emits. create() must have filled
 * the node and button references before any of that.
 */
#include "ads/reward_prompt.h"

#include "ads/ad_network_handler.h"
#include "platform/core/log.h"
#include "platform/services/toasts.h"
#include "platform/ui/input.h"
#include "theme/popup.h"

namespace hm {
namespace {

constexpr float kScaling = 0.6f;

}  // namespace

RewardAdWatchCheck& RewardAdWatchCheck::create(Node& canvas) {
    auto& prompt = canvas.addChild("RewardAdWatchCheck").fill().add<RewardAdWatchCheck>();
    auto popup = theme::popup(prompt.node(), "RewardAdPopUp",
                              {.symbol = "play_arrow",
                               .accent = theme::kPlum,
                               .easesIn = false,
                               .sortingOrder = theme::layer::kPrompt});
    prompt._rewardAdPanelTitleText = popup.row("RewardAdTitle", 60).add<Text>("", theme::bold(38));
    popup.paragraph("RewardAdMessage", "It only takes a few seconds.", theme::plain(30), 10);
    prompt._yesBtn = popup.mainButton("AdYes", "Yes").onClick(prompt, &RewardAdWatchCheck::accept);
    prompt._noBtn = popup.quietButton("AdNo", "No").onClick(prompt, &RewardAdWatchCheck::decline);
    popup.close->onClick(prompt, &RewardAdWatchCheck::decline);
    popup.root.add<BackKeyCatcher>([&prompt] { prompt.decline(); });

    prompt._popupPanelTF = popup.panel;
    prompt._popupGO = popup.root.setActive(false);
    // The first opening animates from here: zero size and a clear scrim, the same state in which
    // DisablePopUp leaves the prompt.
    popup.panel.scale = Vec3(0);
    popup.root.get<Image>()->color.a = 0;
    return prompt;
}

void RewardAdWatchCheck::EnablePopUp(std::string title) {
    _rewardAdPanelTitleText->text = std::move(title);
    _popupGO->setActive(true);
    scalePanel(1, Ease::OutBack).onComplete([this] { enableButtons(true); });
}

void RewardAdWatchCheck::accept() {
    // Without a loaded ad a yes is answered as a no, so the offer is cancelled, and the toast
    // tells the player why.
    const bool loaded = AdNetworkHandler::CheckRewardAdLoaded();
    DisablePopUp(loaded);
    if (!loaded) ShowToast("Reward Ad Not Loaded, Please try again.");
}

void RewardAdWatchCheck::decline() {
    // The back key and the close button still lead here while Yes and No are disabled. Without
    // this test, a second press during the shrinking would start it again and could send a second
    // answer.
    if (_noBtn->enabled()) DisablePopUp(false);
}

void RewardAdWatchCheck::DisablePopUp(bool answer) {
    scalePanel(0, Ease::InBack).onComplete([this, answer] {
        _popupGO->setActive(false);
        ShowRewardAd(answer);
    });
}

// The scrim comes and goes with the panel, and nothing can be pressed meanwhile.
Tween RewardAdWatchCheck::scalePanel(float size, Ease shape) {
    enableButtons(false);
    tween::fadeTo(*_popupGO->get<Image>(), size * theme::kScrim.a, kScaling)
        .ease(size > 0 ? Ease::OutCubic : Ease::InCubic)
        .key("reward prompt scrim");
    // Callers hang their completion on this tween, not on the scrim's.
    return tween::scaleTo(*_popupPanelTF, Vec3(size), kScaling).ease(shape).key("reward prompt panel");
}

void RewardAdWatchCheck::enableButtons(bool enabled) {
    _yesBtn->setEnabled(enabled);
    _noBtn->setEnabled(enabled);
}

void RewardAdWatchCheck::ShowToast(std::string_view message) {
    log::info("ShowToast : {}", message);
    toasts().show(message);
}

}  // namespace hm
