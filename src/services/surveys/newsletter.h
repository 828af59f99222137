// The newsletter sign-up: a button on the category list, and the form it opens. The address goes to the
// server in one request and is never stored or logged.
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace hm {

bool isValidEmail(std::string_view address);

// On the object "EmailRegistration".
class EmailRegistration : public Behaviour {
public:
    static inline auto& Instance = processState<Ref<EmailRegistration>>();
    static inline auto& EmailRegistrationformDialog = processState<Ref<Node>>();

    explicit EmailRegistration(Node& canvas) : EmailPopUpParent(canvas) {}

    void ShowEmailRegistrationForm();
    void ClosePopUp();

    // The button disappears for good once the server has the address.
    void hideIfRegistered();

    void onCreate() override { Instance = this; }

private:
    Ref<Node> EmailPopUpParent;
};

class RegisterController : public Behaviour {
public:
    Ref<Node> registerPopup;
    Ref<Button> submitButton, CloseBtn, OKButton;
    Ref<InputField> emailIdObject;
    Ref<Toggle> consentObject;
    Ref<Text> errorTextObject;

    void SendDataToServer();
    void hidePopup();

    void onStart() override { showPopup(); }

private:
    void showPopup();
    Routine send(std::string address);

    Job request_;
};

}  // namespace hm
