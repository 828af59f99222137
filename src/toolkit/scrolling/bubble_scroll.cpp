/*
 * Snaps a scroll view to whole pages. At the start it lays the pages out and records, for each,
 * the container position that centres it; paging, swiping and icon marking all work from that
 * list. A drag ends by choosing a page, LerpToPage sets the target, and onUpdate glides there
 * frame by frame. The icons follow the page nearest to the view, so they change during a drag or
 * glide and not just at its end.
 */
#include "toolkit/scrolling/bubble_scroll.h"

#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/ui/button.h"

namespace hm {

void bubbleScroll::onStart() {
    _scrollRectComponent = node().get<ScrollView>();
    if (!_scrollRectComponent || !_scrollRectComponent->content)
        return log::error("{} has no scroll view with content to page through", node().path());
    const ScrollView& view = *_scrollRectComponent;
    _container = view.content;
    _pageCount = _container->childCount();

    if (view.horizontal == view.vertical)
        log::warn("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = view.horizontal || !view.vertical;

    // The order matters: SetPage needs the positions recorded by the layout, and markIcon does
    // nothing until setUpIcons has found usable icons.
    layOutPages();
    SetPage(startingPage);
    setUpIcons();
    markIcon(_currentPage);

    if (auto* next = nextButton ? nextButton->get<Button>() : nullptr)
        next->onClick(*this, &bubbleScroll::NextScreen);
    if (auto* previous = prevButton ? prevButton->get<Button>() : nullptr)
        previous->onClick(*this, &bubbleScroll::PreviousScreen);
}

// In whole units, whatever fraction the view's size has.
void bubbleScroll::layOutPages() {
    const int size = static_cast<int>(_horizontal ? node().size().x : node().size().y);
    const int total = _pageCount * size;
    const Vec2 onward = _horizontal ? Vec2(1, 0) : Vec2(0, -1);
    _fastSwipeThresholdMaxLimit = size;
    _container->sizeDelta = glm::abs(onward) * static_cast<float>(total);
    _container->anchoredPosition = glm::abs(onward) * static_cast<float>(total / 2);

    _pagePositions.clear();
    for (int page = 0; page < _pageCount; ++page) {
        // Pages are centred on the container's middle. Three pages of 400 give a total of 1200 and
        // places of -400, 0 and 400 across; the container shows each by moving the opposite way,
        // to 400, 0 and -400.
        const Vec2 place = onward * static_cast<float>(size / 2 - total / 2 + page * size);
        _container->child(page).anchoredPosition = place;
        _pagePositions.push_back(-place);
    }
}

bool bubbleScroll::choosePage(int page) {
    if (_pagePositions.empty() || !_container) return false;
    // Clamping makes a step beyond either end settle on the end page, so callers may pass the
    // current page plus or minus one unchecked.
    _currentPage = std::clamp(page, 0, _pageCount - 1);
    _lerpTo = _pagePositions[_currentPage];
    return true;
}

void bubbleScroll::SetPage(int aPageIndex) {
    if (choosePage(aPageIndex)) _container->anchoredPosition = _lerpTo;
}

void bubbleScroll::LerpToPage(int aPageIndex) {
    // With no pages to choose from the glide stays off, and onUpdate leaves the container alone.
    _lerp = choosePage(aPageIndex);
}

void bubbleScroll::onUpdate() {
    constexpr float kArrived = 0.5f;
    if (!_lerp || !_container) return;
    Vec2& at = _container->anchoredPosition;
    // Covers a share of the remaining way each frame, so the glide slows as it nears: a rate of 10
    // over 0.02 seconds covers a fifth. The cap at 1 stops a long frame from overshooting.
    at = glm::mix(at, _lerpTo, std::min(decelerationRate * frameClock().delta, 1.f));
    // All the way, or the view would coast on with the speed of the swipe and drag the glide out.
    _scrollRectComponent->velocity = Vec2(0);
    // Shares of a remainder never quite reach the target, so the last half unit is jumped.
    if (glm::distance(at, _lerpTo) < kArrived) {
        at = _lerpTo;
        _lerp = false;
    }
    markIcon(nearestPage());
}

int bubbleScroll::nearestPage() const {
    const auto nearest = std::ranges::min_element(
        _pagePositions, {}, [this](Vec2 page) { return glm::distance(page, _container->anchoredPosition); });
    return _pagePositions.empty() ? _currentPage : static_cast<int>(nearest - _pagePositions.begin());
}

void bubbleScroll::OnDrag(const PointerEvent&) {
    if (!_container) return;
    // The first event of a drag records the time and place that OnEndDrag measures from; later
    // ones only update the icons.
    if (std::exchange(_dragging, true)) return markIcon(nearestPage());
    _timeStamp = frameClock().realTime;
    _startPosition = _container->anchoredPosition;
}

void bubbleScroll::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!_container) return;
    const Vec2 moved = _container->anchoredPosition - _startPosition;
    // Positive towards later pages: the content moves left for the next page of a row, and up for
    // the next of a column.
    const float onward = _horizontal ? -moved.x : moved.y;
    const bool fast = frameClock().realTime - _timeStamp < fastSwipeThresholdTime &&
                      std::abs(onward) > fastSwipeThresholdDistance &&
                      std::abs(onward) < _fastSwipeThresholdMaxLimit;
    // A fast swipe goes one page from the current one, even if the view has barely left it. A slow
    // drag, or one as long as a page, settles on whichever page is nearest.
    LerpToPage(fast ? _currentPage + (onward > 0 ? 1 : -1) : nearestPage());
}

void bubbleScroll::setUpIcons() {
    if (!unselectedPage || !selectedPage) return;
    // Returning here leaves the selection display off, so markIcon never indexes a list that does
    // not match the pages.
    if (!pageSelectionIcons || pageSelectionIcons->childCount() != _pageCount)
        return log::warn("Different count of pages and selection icons - will not show page selection");
    _showPageSelection = _pageCount > 0;
    for (int page = 0; page < _pageCount; ++page) {
        Image* icon = pageSelectionIcons->child(page).get<Image>();
        if (!icon) log::warn("Page selection icon at position {} is missing Image component", page);
        // A missing image is stored as null all the same, to keep the list's indices equal to page
        // numbers.
        _pageSelectionImages.push_back(icon);
    }
}

void bubbleScroll::markIcon(int page) {
    // Called on every frame of a glide, so it stops early unless the page has changed. A negative
    // previous index means that no icon is marked yet.
    if (!_showPageSelection || page == _previousPageSelectionIndex) return;
    const int previous = std::exchange(_previousPageSelectionIndex, page);
    if (previous >= 0 && _pageSelectionImages[previous])
        _pageSelectionImages[previous]->sprite = unselectedPage;
    if (_pageSelectionImages[page]) _pageSelectionImages[page]->sprite = selectedPage;
}

}  // namespace hm
