// The base of every dialog. One is made for each request, animated in and out, and destroyed when it closes.
// Its animator rests in the state "Idle" and has the triggers "show" and "hide". An override of one of its
// steps calls the base's.
#pragma once

#include <optional>
#include <string>

#include "platform/motion/animator.h"
#include "platform/scene/node.h"
#include "platform/scene/signal.h"
#include "platform/ui/input.h"

namespace hm {

enum class DialogType {
    PromoteQuit,
    PromotePopup,
    QuitGame,
    Pause,
    Settings,
    YesNo,
    Ok,
    InviteFriends = 8,  // 7 is reserved
    HowtoPlay,
    ExtraWord,
    Win,
    RewardedVideo,
    RateGame,
    SettingsBtn,
    PrivacyPolicy,
};

class Dialog : public Behaviour {
public:
    static constexpr char kIdle[] = "Idle";

    Ref<Animator> anim;                            // by default the one on its own object
    std::optional<AnimationClip> hidingAnimation;  // its length is how long closing takes

    Signal<Dialog&> onDialogOpened;
    Signal<Dialog&> onDialogClosed;   // as closing begins
    Signal<> onDialogCompleteClosed;  // once the object is destroyed

    DialogType dialogType = DialogType::PromoteQuit;
    Ref<Node> background;
    bool enableAd = true;  // whether an interstitial may follow from it

    // The back key closes it, and then does nothing else. Otherwise the key goes on to the screen.
    bool enableEscape = true;

    virtual void Show();
    // Ignored unless it is showing. While it is still animating in, it goes at once.
    virtual void Close();
    virtual void OnDialogCompleteClosed();

    // Puts it away without events, to be shown again later.
    void Hide();

    bool IsIdle();
    bool IsShowing() const { return isShowing; }
    void PlayButton();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override { catchBackKey(); }

protected:
    std::string info;  // the animator's state when it was last asked
    bool isShowing = false;

private:
    void DoClose();
    void catchBackKey();

    Ref<BackKeyCatcher> backKey_;
    // Owns the dialog's own listener, which must still be heard when the dialog is already destroyed.
    Tracked subscription_;
};

}  // namespace hm
