/*
 * Turns pointer events into a squeeze of the node and a `clicked` signal, to which a Toggle
 * listens itself.
 */
#include "platform/ui/button.h"

namespace hm {

void Button::setInteractable(bool interactable) {
    constexpr float kDimmed = 0.5f;
    interactable_ = interactable;
    node().alpha = interactable ? 1 : kDimmed;
}

void Button::squeezeTo(float size, float duration) {
    // Two tweens must not drive the same squeeze, so the old one goes first.
    squeezing_.kill();
    squeezing_ =
        tween::value(this, node().squeeze, size, duration, [this](float value) { node().squeeze = value; });
    squeezing_.inRealTime();
}

void Button::onDisable() {
    squeezing_.kill();
    // A button disabled while pressed would otherwise stay small.
    node().squeeze = 1;
}

void Button::onPointerDown(const PointerEvent&) {
    if (interactable_) squeezeTo(pressedSize, 0.06f);
}

void Button::onPointerUp(const PointerEvent&) {
    // Not tied to interactable_, which may have been cleared since the press.
    squeezeTo(1, 0.14f);
}

void Button::onTap(const PointerEvent&) {
    if (interactable_) clicked();
}

Toggle::Toggle(bool on) : on_(on) {
    clicked.connect([this] { set(!on_); });
}

void Toggle::setMark(Node& mark) {
    mark_ = mark.setActive(on_);
}

void Toggle::set(bool on) {
    if (on == on_) return;
    // The state changes before the signal, so listeners already see the new isOn().
    setWithoutNotice(on);
    changed(on);
}

void Toggle::setWithoutNotice(bool on) {
    on_ = on;
    if (mark_) mark_->setActive(on);
}

}  // namespace hm
