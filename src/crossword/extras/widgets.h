// Small widgets for crossword screens, which none of Hallowmere's uses at present.
#pragma once

#include "platform/core/process_state.h"
#include "platform/motion/animator.h"
#include "platform/motion/tween.h"
#include "platform/ui/image.h"

namespace hm::crossword {

class AlphaObject : public Behaviour {
public:
    static inline Ref<AlphaObject>& Instance = processState<Ref<AlphaObject>>();

    std::vector<Ref<Image>> AllalphaObject;

    // Fades them halfway.
    void DoAlphaZero();
};

// A picture of praise. Its animator rests in "Idle" and has the trigger "show".
class Compliment : public Behaviour {
public:
    Ref<Animator> anim;
    Ref<Image> sRenderer;
    std::vector<Sprite> sprites;

    // Ignored while one is showing.
    void Show(int index);
    void ShowRandom();
    bool IsAvailable2Show() const { return anim->isIn("Idle"); }
};

// A panel that slides in over a dimmed screen.
class SocialRegion : public Behaviour {
public:
    static inline Ref<SocialRegion>& instance = processState<Ref<SocialRegion>>();

    Ref<Node> overlay, panel, bottomBanner;
    Ref<Node> panelIn, panelOut;  // where the panel is when shown and when hidden
    bool isShowing = false;

    void OnSocialClick() { ShowPanel(); }
    void ShowPanel();
    void HidePanel();

    // Clears the panel away and then shows the banner for one frame, as for a screenshot.
    void OnAskFriendClick() { run(askFriend()); }

    void onCreate() override { instance = this; }

private:
    Routine askFriend();
    void slideTo(const Node& place);
};

// A bar as wide as its progress, with stars that appear along the way and stay.
class CProgress : public Behaviour {
public:
    std::vector<float> targetsPercent;  // from 0 to 1
    std::vector<Ref<Node>> stars;       // one for each target, as far as they go
    float maxProgress = 0;

    float Current() const { return current; }
    void SetCurrent(float value);
    void UpdateUI();
    void OnReachTarget(int target);
    int GetReachedTarget() const;

    void onStart() override;

private:
    std::vector<bool> reachTargets;
    float maxWidth = 0, current = 0;
};

// Names the objects of a picture viewer, whose panel is its own object.
class SaveShare : public Behaviour {
public:
    static inline Ref<SaveShare>& Instance = processState<Ref<SaveShare>>();
    static inline std::string& ImageNo = processState<std::string>();

    Ref<Node> ImagePanel, OriginalImage;

    void changeBG() {}

    void onStart() override { ImagePanel = node(); }
};

}  // namespace hm::crossword
