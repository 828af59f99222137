// Buttons that do one thing each. Add one to an object that has a Button, and it hooks itself to the click.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "toolkit/control/scene_keys.h"
#include "toolkit/dialogs/dialog_controller.h"

namespace hm {

class MyButton : public Behaviour {
public:
    void onStart() override;
    virtual void OnButtonClick() {}

protected:
    Ref<Button> button;
};

class ButtonPause : public MyButton {
public:
    void OnButtonClick() override;
};

class ButtonOpenDialog : public MyButton {
public:
    explicit ButtonOpenDialog(DialogType type, DialogShow show = DialogShow::REPLACE_CURRENT)
        : dialogType(type), dialogShow(show) {}

    DialogType dialogType;
    DialogShow dialogShow;

    void OnButtonClick() override;
};

class ButtonReplay : public MyButton {
public:
    bool showConfirmDialog = false;
    bool useScreenFader = false;

    void OnButtonClick() override;
};

class ButtonPlay : public MyButton {
public:
    std::string gotoIndex = "Latticor_1";  // the scene's name
    bool useScreenFader = false;

    void OnButtonClick() override;
};

class ButtonGotoScene : public MyButton, public SceneLink {
public:
    void OnButtonClick() override;
    void onUpdate() override;
};

class ButtonRate : public MyButton {
public:
    void OnButtonClick() override;
};

class ButtonFacebookPage : public MyButton {
public:
    std::string facebookPageID;

    void OnButtonClick() override;
};

// Opens the publisher's page in the store.
class ButtonMoreGames : public MyButton {
public:
    void OnButtonClick() override;
};

}  // namespace hm
