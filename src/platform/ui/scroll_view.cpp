/*
 * Slides the content by changing its anchored position between limits found from the two
 * rectangles. A drag places it relative to where it was grabbed, while the late update measures
 * its speed. Once it is let go, the late update coasts on that speed, pays out wheel travel and
 * springs back from beyond an end. A disabled axis is masked out of these moves, and one
 * comparison at the end of the late update decides whether to signal.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"

namespace hm {
namespace {

constexpr float kRestingSpeed = 8;
constexpr float kWheelStep = 0.16f;  // of the view, a notch
constexpr float kWheelRate = 16;     // how quickly a notch is paid out

}  // namespace

Rect ScrollView::range() const {
    const Rect view = node().rect();
    const Rect shown = content->placementWithin(view).bounds(content->rect());
    // The gap between matching edges is the shift that would join them. For a view from 0 to 100
    // and content 300 high with its top at the view's top, at position 0, the y limits are 0 and
    // 200. Content 60 high gets 0 for both, so it cannot move.
    const Vec2 atStart = content->anchoredPosition + view.min - shown.min;
    const Vec2 atEnd = content->anchoredPosition + view.max - shown.max;

    // Content smaller than the view rests against the left and the top.
    return {{std::min(atEnd.x, atStart.x), atEnd.y}, {atStart.x, std::max(atStart.y, atEnd.y)}};
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return Vec2(0);
    const Rect limits = range();
    const Vec2 travel = limits.size(), gone = limits.max - content->anchoredPosition;
    return {travel.x > 1e-3f ? gone.x / travel.x : 0, travel.y > 1e-3f ? gone.y / travel.y : 0};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect limits = range();
    // An axis is 0 or 1 here, so the mix keeps the old coordinate or takes the new one whole.
    content->anchoredPosition =
        glm::mix(content->anchoredPosition, limits.max - limits.size() * position, axes());
    velocity = wheelOwed_ = Vec2(0);
}

void ScrollView::settle() {
    setNormalizedPosition(glm::clamp(normalizedPosition(), 0.f, 1.f));
}

void ScrollView::centreOn(const Node& target) {
    if (!content) return;
    const Vec2 centre(node().toLocal(target.toWorld(lift(target.rect().centre()))));
    // This may overshoot an end; settling afterwards brings it back and also stops any motion.
    content->anchoredPosition += (node().rect().centre() - centre) * axes();
    settle();
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity = wheelOwed_ = Vec2(0);
}

void ScrollView::onPotentialDrag(const PointerEvent&) {
    velocity = wheelOwed_ = Vec2(0);
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    // The grab is placed before the move that set off the drag. If the pointer went from 0 to 4 to
    // 12 pixels, the content moves by the last 8 and does not jump by all 12.
    grabbedAt_ = screenToLocal(node(), event.position - event.delta);
    contentAtGrab_ = lastPosition_ = content->anchoredPosition;
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const Rect limits = range();
    const Vec2 wanted = contentAtGrab_ + screenToLocal(node(), event.position) - grabbedAt_;
    const Vec2 allowed = glm::clamp(wanted, limits.min, limits.max), beyond = wanted - allowed;

    // The further it is pulled past an end, the less it gives.
    const Vec2 view = glm::max(node().size(), 1.f);
    // It gives half the pull at first and never reaches half the view: in a view of 400, a pull of
    // 100 past the end shows 40, and one of 400 shows 100.
    const Vec2 stretch = elasticity > 0 ? beyond / (2.f + 2.f * glm::abs(beyond) / view) : Vec2(0);
    content->anchoredPosition = glm::mix(content->anchoredPosition, allowed + stretch, axes());
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

bool ScrollView::onWheel(float notches) {
    // A view that does not scroll vertically leaves the wheel to a scroll view around it.
    if (!vertical && node().parent() && node().parent()->getAbove<ScrollView>()) return false;
    wheelOwed_ += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * node().size() * kWheelStep * notches;
    return true;
}

void ScrollView::onLateUpdate() {
    // A stalled frame counts as a twentieth of a second at most, so the content does not leap
    // after it.
    const float seconds = std::min(frameClock().realDelta, 0.05f);
    if (!content || seconds <= 0) return;
    if (dragging_) {
        const Vec2 speed = (content->anchoredPosition - lastPosition_) / seconds;
        // At 60 frames a second this goes a third of the way to the measured speed, so holding
        // still before letting go takes the speed away.
        velocity = glm::mix(velocity, speed, std::min(seconds * 20, 1.f));
    } else {
        coast(seconds);
    }
    if (std::exchange(lastPosition_, content->anchoredPosition) != content->anchoredPosition) scrolled();
}

void ScrollView::coast(float seconds) {
    const Rect limits = range();
    for (int axis = 0; axis < 2; ++axis) {
        if (axes()[axis] == 0) continue;
        float& at = content->anchoredPosition[axis];
        float& speed = velocity[axis];
        const auto inside = [&] { return std::clamp(at, limits.min[axis], limits.max[axis]); };

        if (float& owed = wheelOwed_[axis]; owed != 0) {
            // Paying a share of what is owed would never finish, so the last half unit is paid at
            // once.
            const float paid = std::abs(owed) < 0.5f ? owed : owed * std::min(seconds * kWheelRate, 1.f);
            at += paid;
            // Reaching an end cancels the rest, or it would hold the content there against later
            // motion.
            owed = at == inside() ? owed - paid : 0;
            at = inside();
        }

        const float beyond = at - inside();
        if (beyond == 0) {
            // The power makes the slowing independent of the frame rate: two half steps leave the
            // same speed as one whole step.
            speed =
                inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
            at += speed * seconds;
            if (elasticity <= 0) at = inside();
        } else if (elasticity <= 0 || (std::abs(beyond) < 0.5f && std::abs(speed) < kRestingSpeed)) {
            at = inside();
            speed = 0;
        } else {
            // A critically damped spring, solved exactly so that a long frame cannot unsettle it.
            const float stiffness = 2 / elasticity, decay = std::exp(-stiffness * seconds);
            // With an elasticity of 0.1 the stiffness is 20, so content at rest 100 units past an
            // end is about 41 past it after 0.1 seconds and 9 after 0.2.
            const float push = (speed + stiffness * beyond) * seconds;
            at += (beyond + push) * decay - beyond;
            speed = (speed - stiffness * push) * decay;
        }
    }
}

}  // namespace hm
