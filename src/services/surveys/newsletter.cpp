/*
 * Opens the sign-up form from the category list, checks what was entered and sends it to the
 * survey server. EmailRegistration belongs to the button and outlives the popup;
 * RegisterController belongs to the popup and reaches the button through
 * EmailRegistration::Instance to close itself. A successful reply stores "Done", which
 * hideIfRegistered reads when the form closes.
 */
#include "services/surveys/newsletter.h"

#include <regex>

#include "platform/core/log.h"
#include "platform/scene/fetch.h"
#include "platform/services/config.h"
#include "platform/services/settings.h"
#include "platform/ui/input.h"
#include "services/surveys/survey_form.h"
#include "theme/popup.h"

namespace hm {
namespace {

constexpr const char* kRegisteredKey = "EmailRegistration";
constexpr const char* serverURL = "/moreapps-survey/wordapps_nl_subs.php?";

void enableScreen(bool enabled) {
    enableCategoryScreen(enabled, {"WordSearchBtn", "EmailRegistration"});
}

Node& EmailPopUp(Node& parent) {
    auto popup =
        theme::popup(parent, "EmailRegistration_popUP", {.title = "Hear about new levels", .symbol = "mail"});
    // The controller is added first because the buttons bind to it, but showPopup, run from
    // onStart, uses the references filled in below, so they must be set by then.
    auto& form = popup.root.add<RegisterController>();
    form.registerPopup = popup.panel;
    form.emailIdObject = theme::inputField(popup.panel, "EmailField", "Your e-mail address");
    popup.stack(form.emailIdObject->node());
    form.consentObject =
        theme::checkBox(popup.panel, "ConsentToggle", "I agree to receive the newsletter at this address");
    popup.stack(form.consentObject->node());
    form.errorTextObject =
        theme::label(popup.row("Message", 76, 12), "Text", "", theme::bold(28, theme::kPlum));

    Node& buttons = popup.row("Buttons", theme::kMainButtonHeight, 12);
    form.submitButton = theme::mainButton(buttons, "SubmitBtn", "Submit")
                            .onClick(form, &RegisterController::SendDataToServer);
    form.OKButton =
        theme::quietButton(buttons, "OKButton", "OK", 180).onClick(form, &RegisterController::hidePopup);
    theme::at(*form.OKButton, anchor::kRight, {-90, 0});
    form.CloseBtn = popup.close->onClick(form, &RegisterController::hidePopup);
    // The back key follows the close button, which is switched off while a request is under way.
    popup.root.add<BackKeyCatcher>([&form] {
        if (form.CloseBtn->accepts()) form.hidePopup();
    });
    return popup.root;
}

}  // namespace

bool isValidEmail(std::string_view address) {
    // Each label can match in one way only, so a long address cannot set off endless backtracking.
    static const std::regex kAddress(
        R"((([\w-]+\.)+[\w-]+|[A-Za-z]|[\w-]{2,})@([A-Za-z0-9][\w-]+\.)+[A-Za-z][A-Za-z0-9-]{1,23})");
    return std::regex_match(address.begin(), address.end(), kAddress);
}

void EmailRegistration::ShowEmailRegistrationForm() {
    EmailRegistrationformDialog = instantiate(EmailPopUp, *EmailPopUpParent);
    enableScreen(false);
}

void EmailRegistration::ClosePopUp() {
    if (EmailRegistrationformDialog) EmailRegistrationformDialog->destroy();
    enableScreen(true);
    hideIfRegistered();
}

// The node itself stays, without its picture, button or children, so Instance still refers to it.
void EmailRegistration::hideIfRegistered() {
    if (settings().getString(kRegisteredKey, "") != "Done") return;
    node().get<Image>()->setEnabled(false);
    node().get<Button>()->setEnabled(false);
    node().destroyChildren();
}

void RegisterController::showPopup() {
    registerPopup->setActive(true);
    emailIdObject->setText("");
    consentObject->set(false);
    // The form starts with Submit alone; OK appears once a reply is in.
    submitButton->node().setActive(true);
    OKButton->node().setActive(false);
}

void RegisterController::hidePopup() {
    if (EmailRegistration::Instance) EmailRegistration::Instance->ClosePopUp();
}

void RegisterController::SendDataToServer() {
    // A second press during a request is dropped, so the address is not sent twice.
    if (request_.running()) return;
    const std::string& address = emailIdObject->text();
    std::string& message = errorTextObject->text;
    // The checks run in this order and the first to fail gives the message: a bad address without
    // consent is told about the consent.
    if (address.empty()) {
        message = "The email field cannot be blank";
    } else if (!consentObject->isOn()) {
        message = "Please agree before you proceed";
    } else if (!isValidEmail(address)) {
        message = "Enter a valid email id";
    } else {
        message = "Connecting to server....";
        // The form must stay open during the request, because send() writes to its widgets after
        // the wait.
        CloseBtn->setInteractable(false);
        request_ = run(send(address));
    }
}

// The address is taken by value: the coroutine keeps its own copy, while the caller's reference
// points into a field that can still change.
Routine RegisterController::send(std::string address) {
    const FormFields query{{"email", address}, {"app_name", "Tavenor Games"}, {"platform", "GooglePlay"}};
    // serverURL already ends in "?", so the encoded fields follow it directly.
    const std::string url = addressOn(config().hosts.survey, serverURL + encodeForm(query));
    const HttpResponse reply = co_await fetch(url);

    // An address that the server already has counts as a success too. The body must match exactly;
    // another text, even with an ok status, is treated as a failure.
    if (reply.ok && (reply.body == "Success" || reply.body == "already exist")) {
        errorTextObject->text =
            reply.body == "Success" ? "Welcome on board!" : "You are already registered.Thanks!";
        settings().setString(kRegisteredKey, "Done");
    } else {
        // Neither the reply nor the error's text is logged: either may repeat the address.
        log::warn("The sign-up failed (HTTP status {})", reply.status);
        errorTextObject->text = "Could not connect to server. Try again later";
    }
    // Runs after success and failure alike: Submit moves to the left to make room for OK, and
    // after a failure it can be pressed again.
    submitButton->node().place(anchor::kLeft, {170, 0}, {340, theme::kMainButtonHeight});
    OKButton->node().setActive(true);
    CloseBtn->setInteractable(true);
}

}  // namespace hm
