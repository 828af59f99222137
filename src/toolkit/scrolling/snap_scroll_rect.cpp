/*
 * Glides or jumps a scroll view between evenly spaced positions from 0 to 1. Drags, taps and
 * buttons end in selectPage, which sets index and target and either jumps there or sets lerp, so
 * that onUpdate covers a share of the way each frame. InitPoints must have filled points first,
 * since without them selectPage does nothing.
 */
#include "toolkit/scrolling/snap_scroll_rect.h"

#include "platform/motion/tween.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "toolkit/audio/sound.h"
#include "toolkit/timers/timer.h"

namespace hm {
namespace {

constexpr double kLongestFlick = 0.15;
constexpr float kCoastAfterFlick = 0.1f;
constexpr float kNearAPage = 0.2f;  // of the way to the next one
constexpr float kArrived = 1e-4f;   // far less than a pixel; a glide only ever approaches its target

}  // namespace

void SnapScrollRect::onCreate() {
    scroll = node().get<ScrollView>();
    if (screens != 0) InitPoints(screens);
}

void SnapScrollRect::InitPoints(int pageCount) {
    screens = pageCount;
    // Five pages lie at 0, 0.25, 0.5, 0.75 and 1. A single page gets a step of 0, as the division
    // would be by zero.
    stepSize = pageCount > 1 ? 1.f / (pageCount - 1) : 0;
    points.clear();
    for (int page = 0; page < pageCount; ++page) points.push_back(page * stepSize);
}

void SnapScrollRect::onUpdate() {
    if (!lerp || !scroll) return;
    const float from = position();
    // With an elasticity of 0.1 and a speed of 10, a frame of 0.02 s covers 2% of what is left.
    // The clamp keeps a long frame from overshooting the target.
    const float share = std::clamp(scroll->elasticity * speed * frameClock().delta, 0.f, 1.f);
    setPosition(std::lerp(from, target, share));

    // A step that should move the view but leaves it in place would keep the glide going for
    // nothing, so it ends here. A share of 0 is no stall.
    const bool stalled = share > 0 && position() == from;
    if (!stalled && std::abs(position() - target) >= kArrived) return;
    setPosition(target);
    lerp = false;
}

void SnapScrollRect::setPosition(float at) {
    Vec2 both = scroll->normalizedPosition();
    both[axis()] = at;
    scroll->setNormalizedPosition(both);
}

void SnapScrollRect::OnBeginDrag(const PointerEvent&) {
    beginDragTimer = frameClock().time;
}

void SnapScrollRect::OnEndDrag(const PointerEvent&) {
    if (!scroll) return;
    if (frameClock().time - beginDragTimer > kLongestFlick)
        return MoveToPage(scrolls() ? FindNearest_SlowSwipe(position(), points) : index);

    direction = scroll->velocity.x > 0 ? -1 : 1;
    // The page is chosen when the timer fires, from where the view has coasted to by then.
    Timer::Schedule(*this, kCoastAfterFlick,
                    [this] { MoveToPage(scrolls() ? FindNearest_FastSwipe(position(), points) : index); });
}

int SnapScrollRect::FindNearest_SlowSwipe(float f, std::span<const float> array) {
    const auto nearest =
        std::ranges::min_element(array, {}, [f](float point) { return std::abs(point - f); });
    return static_cast<int>(nearest - array.begin());
}

int SnapScrollRect::FindNearest_FastSwipe(float f, std::span<const float> array) const {
    const int count = static_cast<int>(array.size());
    if (count < 2) return 0;
    // With five pages, index 1 and direction 1, this is 0.05. At 0.28 the view stays on page 1,
    // being only 0.03 past it; at 0.32 it goes on to page 2, the first one ahead.
    const float near = (array[1] - array[0]) * kNearAPage;
    for (int i = index; i >= 0 && i < count; i += direction) {
        const bool barelyPassed = std::abs(i - index) <= 1 && std::abs(array[i] - f) < near;
        if (barelyPassed || (array[i] - f) * direction > 0) return i;
    }
    return direction > 0 ? count - 1 : 0;
}

void SnapScrollRect::MoveToPage(int pageIndex) {
    selectPage(pageIndex, false);
}

void SnapScrollRect::SetPage(int pageIndex) {
    selectPage(pageIndex, true);
}

void SnapScrollRect::selectPage(int pageIndex, bool immediate) {
    if (points.empty() || !scroll) return;
    index = std::clamp(pageIndex, 0, static_cast<int>(points.size()) - 1);
    target = points[index];
    lerp = !immediate;
    if (immediate) setPosition(target);
    UpdateIndicator();
    onPageChanged(index);
    if (scaleItem.enabled) ScaleEffect(index, immediate);
}

void SnapScrollRect::turnPage(int step) {
    MoveToPage(index + step);
    if (Sound::instance) Sound::instance->PlayButton();
}

void SnapScrollRect::UpdateIndicator() {
    for (int page = 0; page < std::ssize(indicators); ++page)
        if (indicators[page]) indicators[page]->setActive(page == index);
    if (tabName) tabName->text = tabNamePrefix + std::to_string(index + 1);
}

void SnapScrollRect::ScaleEffect(int pageIndex, bool immediate) {
    if (!scroll || !scroll->content) return;
    for (int i = 0; i < scroll->content->childCount(); ++i) {
        Node& page = scroll->content->child(i);
        const Vec3 scale(i == pageIndex ? scaleItem.scaleTo : scaleItem.scaleNormal);
        // An earlier tween left running would go on writing its scale over the new one.
        tween::killAll(page);
        if (immediate)
            page.scale = scale;
        else
            tween::scaleTo(page, scale, scaleItem.time);
    }
}

void ScrollViewContent::OnPointerClick(const PointerEvent& event) {
    const float width = node().size().x;
    if (!snapScroll || width <= 0) return;
    // In a content 500 wide with 5 items, a press at 260 gives 2.6, so item 2. selectPage clamps a
    // result outside the pages.
    snapScroll->MoveToPage(static_cast<int>(screenToLocal(node(), event.pressPosition).x * numItems / width));
}

}  // namespace hm
