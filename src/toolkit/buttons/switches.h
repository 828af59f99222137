// Buttons with two states, shown by swapping the picture on their own object.
#pragma once

#include "platform/ui/image.h"
#include "toolkit/buttons/my_button.h"

namespace hm {

class TButton : public MyButton {
public:
    bool isOn = false;
    Sprite on, off;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void UpdateButtons();

    void OnButtonClick() override { SetIsOn(!isOn); }
};

class ButtonSoundToggle : public TButton {
public:
    void onStart() override;
    void OnButtonClick() override;
};

class ButtonMusicToggle : public TButton {
public:
    void onStart() override;
    void OnButtonClick() override;
};

constexpr Vec2 kSwitchSize{128, 88};

// A sliding switch in the theme's colours.
Sprite switchPicture(bool on);

// A button of that look with a `Switch` on it, in the middle of `parent`.
template <std::derived_from<TButton> Switch>
Switch& addSwitch(Node& parent, std::string name) {
    Node& node = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, kSwitchSize);
    node.add<Button>();
    Switch& added = node.add<Switch>();
    added.on = switchPicture(true);
    added.off = switchPicture(false);
    node.add<Image>(added.off);
    return added;
}

}  // namespace hm
