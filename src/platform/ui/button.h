// Buttons and toggles. A button dips under the finger and acts when it is let go.
//
// A disabled button (`setEnabled(false)`) looks the same and does nothing, for the moments when a screen
// takes no input; one that is not interactable is dimmed as well.
#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/signal.h"
#include "platform/ui/pointer.h"

namespace hm {

class Button : public Behaviour, public PointerHandler {
public:
    Signal<> clicked;

    // The same as `clicked.connect`.
    template <class... Listener>
    Button& onClick(Listener&&... listener) {
        clicked.connect(std::forward<Listener>(listener)...);
        return *this;
    }

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    bool accepts() const { return enabled() && interactable_; }

    float pressedSize = 0.94f;

    void onDisable() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onTap(const PointerEvent&) override;

private:
    void squeezeTo(float size, float duration);

    Tween squeezing_;
    bool interactable_ = true;
};

class Toggle : public Button {
public:
    explicit Toggle(bool on = false);

    Signal<bool> changed;

    // Shown exactly while the toggle is on.
    void setMark(Node& mark);

    bool isOn() const { return on_; }
    void set(bool on);
    void setWithoutNotice(bool on);

private:
    Ref<Node> mark_;
    bool on_;
};

}  // namespace hm
