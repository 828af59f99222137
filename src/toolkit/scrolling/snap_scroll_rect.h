// Turns the scroll view on its object into pages, spread evenly over the view's normalized position. A slow
// drag settles on the nearest page, and a quick sideways flick goes on in its direction.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "toolkit/scrolling/drag_handler.h"

namespace hm {

// Lets the current page stand out by its size.
struct ScaleItem {
    bool enabled = false;
    float scaleNormal = 1;
    float scaleTo = 1.2f;
    float time = 0.3f;
};

class SnapScrollRect : public Behaviour, public DragHandler {
public:
    explicit SnapScrollRect(int screens = 0) : screens(screens) {}

    int screens;                // the number of pages
    std::vector<float> points;  // where each of them is
    int speed = 10;             // of a glide, which the view's elasticity multiplies
    float stepSize = 0;
    int index = 0;
    int direction = 1;  // of the last flick: 1 toward later pages, or -1
    bool lerp = false;  // gliding toward `target`
    float target = 0;

    std::vector<Ref<Node>> indicators;  // only the current page's is active
    Ref<Text> tabName;                  // the prefix and the page's number, from 1
    std::string tabNamePrefix;
    ScaleItem scaleItem;
    Signal<int> onPageChanged;

    void InitPoints(int pageCount);

    // The first glides and the second jumps, both to the nearest page there is.
    void MoveToPage(int pageIndex);
    void SetPage(int pageIndex);

    // For buttons: they click.
    void NextPage() { turnPage(1); }
    void PreviousPage() { turnPage(-1); }

    void UpdateIndicator();
    void ScaleEffect(int pageIndex, bool immediate);

    // The page to settle on from position `f`.
    static int FindNearest_SlowSwipe(float f, std::span<const float> array);
    int FindNearest_FastSwipe(float f, std::span<const float> array) const;

    void onCreate() override;
    void onUpdate() override;

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override { lerp = false; }
    void OnEndDrag(const PointerEvent&) override;

private:
    void selectPage(int pageIndex, bool immediate);
    void turnPage(int step);
    bool scrolls() const { return scroll && (scroll->horizontal || scroll->vertical); }
    int axis() const { return scroll->horizontal ? 0 : 1; }
    float position() const { return scroll->normalizedPosition()[axis()]; }
    void setPosition(float at);

    Ref<ScrollView> scroll;
    double beginDragTimer = 0;
};

// On a paged view's content, whose pivot is at its left end: a tap goes to the item under the finger.
class ScrollViewContent : public Behaviour, public PointerHandler {
public:
    Ref<SnapScrollRect> snapScroll;
    int numItems = 1;  // of equal width

    void OnPointerClick(const PointerEvent& event);

    void onTap(const PointerEvent& event) override { OnPointerClick(event); }
};

}  // namespace hm
