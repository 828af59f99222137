// Dialogs that show a title and a message and call back with the answer, before they begin to close.
#pragma once

#include <functional>

#include "toolkit/dialogs/dialog.h"

namespace hm {

class MessageDialog : public Dialog {
public:
    using Listener = std::function<void()>;

    // Objects with a label.
    Ref<Node> title, message;

protected:
    void answer(const Listener& listener) {
        if (listener) listener();
        PlayButton();
        Close();
    }
};

class YesNoDialog : public MessageDialog {
public:
    Listener onYesClick, onNoClick;

    virtual void OnYesClick() { answer(onYesClick); }
    virtual void OnNoClick() { answer(onNoClick); }
};

class OkDialog : public MessageDialog {
public:
    Listener onOkClick;

    virtual void OnOkClick() { answer(onOkClick); }
};

}  // namespace hm
