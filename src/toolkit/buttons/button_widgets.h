// Widgets around plain buttons: an active and an inactive look, a stored choice of one among many, a pair
// that stands for on and off, and a shake that draws the eye.
#pragma once

#include <string>
#include <vector>

#include "platform/motion/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hm {

class CButton : public Behaviour {
public:
    static constexpr Color kNoColor{0, 0, 0, 0};

    std::vector<Ref<Image>> images;
    std::vector<Sprite> activeSprites, inactiveSprites;              // one of each for each image
    Color activeTextColor = kNoColor, inActiveTextColor = kNoColor;  // used only when both are given
    Ref<Button> button;
    Ref<Node> buttonText;
    bool isActive = true;

    bool IsActive() const { return isActive; }
    void SetText(std::string text);
    void SetActiveSprite(bool active);
};

class RadioGroup : public Behaviour {
public:
    std::vector<Ref<Image>> highlights;  // one for each choice
    std::string preferenceKey;
    int selectedIndex = 0;

    // Nothing is stored until SaveChanged.
    void OnItemClick(int index);
    void SaveChanged();
    int GetSelectedIndex() const { return selectedIndex; }

    void onStart() override;
};

// Shows one of its two buttons.
class ToggleButton : public Behaviour {
public:
    Ref<Button> on, off;
    bool isOn = false;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void Toggle() { SetIsOn(!isOn); }
    void UpdateButtons();
};

class ButtonShake : public Behaviour {
public:
    Ref<Animator> anim;  // with the trigger "shake"
    bool shakeOnStart = true;
    float repeatRateSeconds = 1;
    float inTimeSeconds = 0;

    void DoShake();

    void onStart() override;
};

}  // namespace hm
