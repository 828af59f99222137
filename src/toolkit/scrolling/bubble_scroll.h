// Turns the scroll view on its object into pages, laying the content's children out itself, one view apart.
// The content is anchored at the view's middle along the paging axis, and its pages at the content's.
#pragma once

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/scrolling/drag_handler.h"

namespace hm {

class bubbleScroll : public Behaviour, public DragHandler {
public:
    int startingPage = 0;

    // A fast swipe turns one page: it is quicker than this, longer than that, and shorter than a page.
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;

    Ref<Node> prevButton, nextButton;

    // An image for each page below `pageSelectionIcons` shows one of these.
    Sprite unselectedPage, selectedPage;
    Ref<Node> pageSelectionIcons;

    // The first jumps and the second glides, both to the nearest page there is.
    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int currentPage() const { return _currentPage; }

    void onStart() override;
    void onUpdate() override;

    void OnBeginDrag(const PointerEvent&) override { _lerp = _dragging = false; }
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    void layOutPages();
    void setUpIcons();
    void markIcon(int page);
    int nearestPage() const;

    // False when there are no pages.
    bool choosePage(int page);

    Ref<ScrollView> _scrollRectComponent;
    Ref<Node> _container;
    bool _horizontal = true;
    int _pageCount = 0, _currentPage = 0;
    int _fastSwipeThresholdMaxLimit = 0;
    std::vector<Vec2> _pagePositions;  // of the content

    bool _lerp = false;
    Vec2 _lerpTo{0};

    bool _dragging = false;
    double _timeStamp = 0;
    Vec2 _startPosition{0};

    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<Ref<Image>> _pageSelectionImages;
};

}  // namespace hm
