/*
 * Stacks the verse card, the pill and the grid down the window, and moves the garland by the
 * victory animation's progress.
 */
#include "wordsearch/play/board_layout.h"

#include "platform/motion/ease.h"
#include "platform/scene/node.h"

namespace hm::wordsearch {
namespace {

constexpr float kAroundVerse = 96;  // the reference and the padding
constexpr float kLeastGap = 80, kWidestGap = 132;
constexpr float kGarlandRoom = 58;

}  // namespace

void BoardLayout::arrange() {
    const float height = node().size().y;
    // Runs every frame, so it stops here unless the height has changed.
    if (std::exchange(arrangedFor_, height) == height) return;

    const float room = height - gridCard->size().y - kLeastGap - kGarlandRoom;
    const float verseHeight = std::min(verse->preferredHeight() + kAroundVerse, room);
    const float spare = room - verseHeight;
    // Half of the spare height widens the gap until it reaches its limit; 0.35 of the remainder
    // goes on top. A spare of 40 gives a gap of 100 and a top of 7; a spare of 200 gives 132 and
    // 51.8.
    const float gap = std::min(kLeastGap + spare / 2, kWidestGap);
    const float top = 0.35f * (spare - (gap - kLeastGap));

    verseCard->sizeDelta.y = verseHeight;
    verseCard->anchoredPosition.y = -top - verseHeight / 2;
    pillPlace->anchoredPosition.y = -top - verseHeight - gap / 2;
    gridCard->anchoredPosition.y = -top - verseHeight - gap - gridCard->size().y / 2;
}

void GarlandCarrier::onLateUpdate() {
    const float way = victory_->isIn("Hidden") ? 0 : within(victory_->progress(), 0.55f, 1);
    node().setPosition(glm::mix(from_->position(), to_->position(), ease(Ease::InOutCubic, way)));
}

}  // namespace hm::wordsearch
