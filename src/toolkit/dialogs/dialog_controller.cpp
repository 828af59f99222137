/*
 * Shows dialogs one over another on the stack `dialogs`, with `current` as the one in front. Calls
 * that name a kind build the dialog through GetDialog and hand it to ShowDialog(Dialog*, ...),
 * which deals with the current one, connects the newcomer's signals and shows it. When a dialog
 * reports that it has closed, OnOneDialogClosed takes it off the stack and either brings back the
 * newest one left or announces that none remains.
 */
#include "toolkit/dialogs/dialog_controller.h"

#include "platform/core/log.h"
#include "toolkit/dialogs/message_dialogs.h"
#include "toolkit/extensions/label_extension.h"

namespace hm {
namespace {

void fill(MessageDialog& dialog, const std::string& title, const std::string& content) {
    CExtension::SetText(dialog.title, title);
    CExtension::SetText(dialog.message, content);
}

}  // namespace

Dialog* DialogController::GetDialog(DialogType type) {
    Node* root = world().findByTag("DialogRoot");
    const auto source = baseDialogs.find(type);
    // A missing root or a kind without a template gives null before anything is built, and the
    // check below handles both.
    Dialog* dialog =
        root && source != baseDialogs.end() ? instantiate(source->second, *root).get<Dialog>() : nullptr;
    if (!dialog) {
        log::error("This scene cannot make a dialog of kind {}", static_cast<int>(type));
        return nullptr;
    }
    dialog->node().scale = Vec3(1);
    dialog->node().setLocalPosition(Vec3(0));
    dialog->dialogType = type;
    return dialog;
}

void DialogController::ShowDialog(DialogType type, DialogShow option) {
    ShowDialog(GetDialog(type), option);
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
    if (!dialog) return;
    if (current) {
        // The refused dialog was already built by the time it got here, so its object has to be
        // destroyed or it would linger in the scene.
        if (option == DialogShow::DONT_SHOW_IF_OTHERS_SHOWING) return dialog->node().destroy();
        if (option == DialogShow::REPLACE_CURRENT) current->Close();
        // Hidden, not closed, so it keeps its place in `dialogs` and OnOneDialogClosed can show it
        // again.
        if (option == DialogShow::STACK) current->Hide();
    }
    current = dialog;
    // Whatever the mode, one that is not on the stack joins it, or its closing would go unnoticed.
    if (std::ranges::find(dialogs, dialog, &Ref<Dialog>::get) == dialogs.end()) {
        // A dialog brought back with SHOW_PREVIOUS is found on the stack and skips this block, so
        // its signals are not connected twice.
        dialog->onDialogOpened.connect(*this, &DialogController::OnOneDialogOpened);
        dialog->onDialogClosed.connect(*this, &DialogController::OnOneDialogClosed);
        dialogs.push_back(dialog);
    }
    dialog->Show();
    onDialogsOpened();
}

// One that closes beneath another leaves the stack too, so that it is never brought back.
void DialogController::OnOneDialogClosed(Dialog& dialog) {
    // Entries that have become null go as well, so that back() below does not yield one of them.
    std::erase_if(dialogs, [&dialog](const Dialog* open) { return !open || open == &dialog; });
    if (current != &dialog) return;
    // Cleared first, so that listeners to onDialogsClosed find no dialog showing. With A beneath
    // B, closing B leaves `dialogs` as [A], and A is shown again.
    current = nullptr;
    if (dialogs.empty())
        onDialogsClosed();
    else
        ShowDialog(dialogs.back(), DialogShow::SHOW_PREVIOUS);
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNoListenter, DialogShow option) {
    Dialog* dialog = GetDialog(DialogType::YesNo);
    // The cast is null when GetDialog failed and also when the template made another type; in the
    // second case the dialog is still shown, but without these texts and listeners.
    if (auto* question = dynamic_cast<YesNoDialog*>(dialog)) {
        fill(*question, title, content);
        question->onYesClick = std::move(onYesListener);
        question->onNoClick = std::move(onNoListenter);
    }
    ShowDialog(dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
    Dialog* dialog = GetDialog(DialogType::Ok);
    if (auto* notice = dynamic_cast<OkDialog*>(dialog)) {
        fill(*notice, title, content);
        notice->onOkClick = std::move(onOkListener);
    }
    ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
    if (current) current->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // A match on the type also proves that `current` is not null.
    if (IsDialogShowing(type)) current->Close();
}

}  // namespace hm
