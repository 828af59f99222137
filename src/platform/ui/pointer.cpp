/*
 * Finds the object under the pointer and sends it the events of a touch. Dispatch runs at most one
 * of press, move and release for a frame, then offers the wheel up the tree. A press fixes both
 * the receiver and the candidate for a drag, a move far enough turns the touch into a drag, and
 * the release clears both. One event record lasts through the touch, so a release still knows the
 * last position.
 */
#include "platform/ui/pointer.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"

namespace hm {
namespace {

bool takesPresses(const Node& node) {
    const auto blocks = [](const Graphic* graphic) { return graphic->blocksPointer && graphic->isLive(); };
    return node.get<PointerHandler>() || std::ranges::any_of(node.getAll<Graphic>(), blocks);
}

Node* nearestHandler(Node* node) {
    while (node && !node->get<PointerHandler>()) node = node->parent();
    return node;
}

// Only live handlers count here, and the result is null when nothing up to the root takes drags.
Node* nearestDraggable(Node* node) {
    while (node && std::ranges::none_of(pointerHandlers(*node), &PointerHandler::takesDrags))
        node = node->parent();
    return node;
}

// The nearest that suits the direction, or `first` if none does.
Node* draggableAlong(Node* first, Vec2 direction) {
    const auto suits = [&](const PointerHandler* it) { return it->takesDrags() && it->suitsDrag(direction); };
    for (Node* node = first; node; node = node->parent())
        if (std::ranges::any_of(pointerHandlers(*node), suits)) return node;
    return first;
}

// The handlers are gathered before the first is called, so a behaviour added by one of them does
// not upset the loop.
void send(Node* node, void (PointerHandler::*step)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (PointerHandler* handler : pointerHandlers(*node)) (handler->*step)(event);
}

}  // namespace

std::vector<PointerHandler*> pointerHandlers(const Node& node) {
    std::vector<PointerHandler*> handlers;
    for (const auto& behaviour : node.behaviours())
        if (auto* handler = dynamic_cast<PointerHandler*>(behaviour.get()); handler && behaviour->isLive())
            handlers.push_back(handler);
    return handlers;
}

Node* objectAt(std::span<const Sighting> sightings, Vec2 pixel) {
    // Sightings come in drawing order, so going backwards meets the frontmost first.
    for (auto seen = sightings.rbegin(); seen != sightings.rend(); ++seen) {
        // A transform with no determinant, as from a scale of 0, cannot be inverted to bring the
        // pixel into local space.
        if (seen->ignoresPointer || !seen->clip.contains(pixel) || seen->toPixels.determinant() == 0)
            continue;
        if (seen->rect.contains(seen->toPixels.inverse()(pixel)) && takesPresses(*seen->node))
            return seen->node;
    }
    return nullptr;
}

void PointerEvents::suspendForScene() {
    suspender_ = world().create("InputOff");
}

void PointerEvents::dispatch() {
    const Input& frame = input();
    if (frame.pressed) {
        // Only presses are held back. A touch that has already begun still gets its moves and its
        // release.
        if (!suspender_) press(frame.position);
    } else if (frame.held) {
        for (Vec2 position : frame.path) move(position);
    } else if (frame.released) {
        release();
    }
    if (frame.wheel == 0) return;
    for (Node* node = objectAt(sightScreen(), frame.position); node; node = node->parent())
        for (PointerHandler* handler : pointerHandlers(*node))
            if (handler->onWheel(frame.wheel)) return;
}

void PointerEvents::press(Vec2 position) {
    event_ = {position, Vec2(0), position};
    Node* hit = objectAt(sightScreen(), position);
    selected_ = pressed_ = nearestHandler(hit);
    draggable_ = nearestDraggable(hit);
    dragging_ = false;
    send(pressed_, &PointerHandler::onPointerDown, event_);
    send(draggable_, &PointerHandler::onPotentialDrag, event_);
}

void PointerEvents::move(Vec2 position) {
    event_.delta = position - event_.position;
    event_.position = position;
    send(pressed_, &PointerHandler::onPointerMove, event_);
    if (!draggable_) return;
    if (!dragging_) {
        // Measured in a straight line from the press, not along the path: 6 pixels out and 6 back
        // count as 0.
        if (glm::distance(position, event_.pressPosition) < dragThreshold) return;
        dragging_ = true;
        draggable_ = draggableAlong(draggable_, position - event_.pressPosition);
        // When another object takes the drag, the pressed one gets its up now and is forgotten, so
        // the release sends it no second up and no tap. If it is the same object, it goes on
        // receiving moves and gets its up at the release.
        if (pressed_ != draggable_.get())
            send(std::exchange(pressed_, nullptr), &PointerHandler::onPointerUp, event_);
        send(draggable_, &PointerHandler::onBeginDrag, event_);
    }
    send(draggable_, &PointerHandler::onDrag, event_);
}

void PointerEvents::release() {
    Node* pressed = std::exchange(pressed_, nullptr);
    Node* draggable = std::exchange(draggable_, nullptr);
    event_.delta = Vec2(0);

    // A button shrinks a little under the finger, so it is judged before it is let go, at its full size.
    bool clicked = false;
    if (pressed && !dragging_ && !input().cancelled) {
        const float squeeze = std::exchange(pressed->squeeze, 1);
        clicked = nearestHandler(objectAt(sightScreen(), event_.position)) == pressed;
        pressed->squeeze = squeeze;
    }
    send(pressed, &PointerHandler::onPointerUp, event_);
    if (clicked) send(pressed, &PointerHandler::onTap, event_);
    if (std::exchange(dragging_, false)) send(draggable, &PointerHandler::onEndDrag, event_);
}

PointerEvents& pointerEvents() {
    static PointerEvents& instance = processState<PointerEvents>();
    return instance;
}

}  // namespace hm
