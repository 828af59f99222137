// The watch-an-ad prompt. It names the reward, and gives exactly one answer once it has shrunk away.
#pragma once

#include <string>

#include "platform/motion/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace hm {

class RewardAdWatchCheck : public Behaviour {
public:
    // The prompt, closed, under a canvas. Its buttons are "AdYes" and "AdNo".
    static RewardAdWatchCheck& create(Node& canvas);

    void EnablePopUp(std::string title);
    static void ShowToast(std::string_view message);

    Signal<bool> ShowRewardAd;

private:
    void accept();
    void decline();
    void DisablePopUp(bool answer);
    Tween scalePanel(float size, Ease shape);
    void enableButtons(bool enabled);

    Ref<Node> _popupGO, _popupPanelTF;
    Ref<Text> _rewardAdPanelTitleText;
    Ref<Button> _yesBtn, _noBtn;
};

}  // namespace hm
