// A scene's dialog manager. It builds dialogs from templates under the object tagged "DialogRoot", keeps the
// open ones on a stack, and decides by a request's mode what becomes of the one already on screen.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/world.h"
#include "toolkit/dialogs/dialog.h"

namespace hm {

enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING,  // the new one is dropped
    REPLACE_CURRENT,              // the current one closes
    STACK,                        // the current one hides until the new one has closed
    SHOW_PREVIOUS,                // for one that is on the stack already
    OVER_CURRENT,                 // both are seen
};

class DialogController : public Behaviour {
public:
    static inline Ref<DialogController>& instance = processState<Ref<DialogController>>();

    Ref<Dialog> current;
    std::map<DialogType, Template> baseDialogs;  // each builds an object that carries a Dialog
    Signal<> onDialogsOpened;                    // after every show
    Signal<> onDialogsClosed;                    // when the last one begins to close
    std::vector<Ref<Dialog>> dialogs;            // the newest is last

    // A new dialog, not yet shown. Null, with a line in the log, when the scene has none of that kind.
    Dialog* GetDialog(DialogType type);

    void ShowDialog(DialogType type, DialogShow option = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    void ShowDialog(Dialog* dialog, DialogShow option = DialogShow::REPLACE_CURRENT);

    void ShowYesNoDialog(const std::string& title, const std::string& content,
                         std::function<void()> onYesListener, std::function<void()> onNoListenter,
                         DialogShow option = DialogShow::REPLACE_CURRENT);
    void ShowOkDialog(const std::string& title, const std::string& content,
                      std::function<void()> onOkListener, DialogShow option = DialogShow::REPLACE_CURRENT);

    void CloseCurrentDialog();
    // Only if it is the current one.
    void CloseDialog(DialogType type);

    bool IsDialogShowing() const { return current != nullptr; }
    bool IsDialogShowing(DialogType type) const { return current && current->dialogType == type; }

    virtual void OnOneDialogOpened(Dialog&) {}
    virtual void OnOneDialogClosed(Dialog& dialog);

    void onCreate() override { instance = this; }
};

// False in a scene without a controller.
inline bool isAnyDialogShowing() {
    return DialogController::instance && DialogController::instance->IsDialogShowing();
}

}  // namespace hm
