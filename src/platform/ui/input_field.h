// One line of typed text. It takes the keyboard from when it is pressed until something else is.
#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace hm {

class InputField : public Behaviour, public PointerHandler {
public:
    // `caret` is a child of the label; `placeholder` shows while there is no text.
    InputField(Text& label, Node& caret, Node& placeholder);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool focused() const { return pointerEvents().selected() == &node(); }

    int longest = 254;  // characters
    Signal<std::string> changed;

    void onCreate() override { show(); }
    void onUpdate() override;

private:
    void show();

    Ref<Text> label_;
    Ref<Node> caret_, placeholder_;
    std::string text_;
};

}  // namespace hm
