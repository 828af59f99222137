// The swipe across the wheel. It selects each letter that the finger crosses, draws a line through them, and
// hands the word to the board when the finger lifts. Its object is the area where a swipe can begin.
#pragma once

#include "crossword/play/text_preview.h"
#include "platform/motion/line.h"
#include "platform/ui/pointer.h"

namespace hm::crossword {

class LineDrawer : public Behaviour, public PointerHandler {
public:
    // The radius of the letter template in world units. It is scaled as the letters are, so a letter is
    // selected exactly where its disc is drawn.
    static constexpr float RADIUS = 0.35f;

    static inline Ref<LineDrawer>& instance = processState<Ref<LineDrawer>>();

    Ref<TextPreview> textPreview;
    Ref<Line> line;

    bool isDragging = false;
    Vec2 mousePoint{0};
    std::vector<Vec2> letterPositions;  // of the slots
    std::vector<int> currentIndexes;    // the selected slots, in order
    std::vector<Vec3> points;           // the line's corners

    // The first of equals. There must be at least one position.
    static int GetNearestPosition(Vec2 point, const std::vector<Vec2>& positions);

    void BuildPoints();
    void SetSprite();
    void reSetSprites();
    static void ChangeSprite(Node& letter, std::string_view sprite);

    void onCreate() override { instance = this; }
    void onUpdate() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerMove(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override;

private:
    float reach() const;
    void sweepTo(Vec2 point);
    void endSwipe();
};

}  // namespace hm::crossword
