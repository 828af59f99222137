/*
 * Turns queued events into the state that behaviours poll during a frame. beginFrame() clears what
 * the last frame reported, then feeds events to take() until one of them ends the frame; the rest
 * wait for the next. Enabled catchers are listed in the order they were enabled, and while there
 * are any, a back press goes to one of them and backPressed stays false.
 */
#include "platform/ui/input.h"

#include "platform/core/process_state.h"
#include "platform/scene/camera.h"
#include "platform/scene/node.h"

namespace hm {
namespace {

int sortingOrderOf(const Node& node) {
    // A node without an order of its own takes its nearest ancestor's, or 0.
    return node.sortingOrder.value_or(node.parent() ? sortingOrderOf(*node.parent()) : 0);
}

// Of several on one layer, the one that was shown last.
BackKeyCatcher& frontmost(const std::vector<BackKeyCatcher*>& catchers) {
    // max_element() returns the first of equals, so the search runs backward to find the latest.
    // The list must not be empty.
    return **std::max_element(catchers.rbegin(), catchers.rend(), [](const auto* a, const auto* b) {
        return sortingOrderOf(a->node()) < sortingOrderOf(b->node());
    });
}

}  // namespace

void BackKeyCatcher::onEnable() {
    input().catchers_.push_back(this);
}

void BackKeyCatcher::onDisable() {
    std::erase(input().catchers_, this);
}

Vec2 Input::worldPosition() const {
    return Camera::main().toWorld(position);
}

void Input::beginFrame() {
    // `position` and `held` are left alone, as they carry over between frames.
    path.clear();
    typed.clear();
    pressed = released = cancelled = erased = backPressed = backReleased = false;
    wheel = 0;

    while (!waiting_.empty()) {
        const InputEvent::Kind kind = waiting_.front().kind;
        if ((kind == InputEvent::Kind::Release || kind == InputEvent::Kind::Cancel) && !path.empty()) break;
        // Taken off the queue before take(), because an onBack callback may itself queue or drop
        // events.
        const InputEvent event = std::move(waiting_.front());
        waiting_.pop_front();
        if (!take(event)) break;
    }
}

bool Input::take(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Move: path.push_back(position = event.position); return true;
        case InputEvent::Kind::Wheel: wheel += event.wheel; return true;
        case InputEvent::Kind::Press:
            // A second press while held is ignored and does not end the frame.
            if (held) return true;
            position = event.position;
            pressed = held = true;
            break;
        case InputEvent::Kind::Release:
        case InputEvent::Kind::Cancel:
            // Likewise a release with no finger down, such as the Cancel that dropWaiting() always
            // queues.
            if (!std::exchange(held, false)) return true;
            released = true;
            cancelled = event.kind == InputEvent::Kind::Cancel;
            break;
        case InputEvent::Kind::Text: typed = event.text; break;
        case InputEvent::Kind::Erase: erased = true; break;
        case InputEvent::Kind::BackUp: backReleased = true; break;
        case InputEvent::Kind::BackDown:
            backPressed = catchers_.empty();
            // A catcher without a callback still swallows the key.
            if (!backPressed && frontmost(catchers_).onBack) frontmost(catchers_).onBack();
            break;
    }
    return false;
}

Input& input() {
    static Input& instance = processState<Input>();
    return instance;
}

}  // namespace hm
