/*
 * Turns a drag over the wheel into an ordered list of slots and redraws the line, discs and
 * preview from it. A press, and each move after it, goes through sweepTo, which tests points along
 * the way against the slot positions. Lifting the finger ends the swipe and sends the previewed
 * text to WordRegion, while a dialog ends it without sending anything. The slot positions are
 * fetched again for each sweep, before BuildPoints uses them.
 */
#include "crossword/play/line_drawer.h"

#include <algorithm>

#include "crossword/play/pan.h"
#include "crossword/play/word_region.h"
#include "platform/ui/canvas.h"
#include "theme/letter_disc.h"
#include "toolkit/dialogs/dialog_controller.h"

namespace hm::crossword {
namespace {

constexpr int kSmoothness = 8;
constexpr float kStepsPerRadius = 4, kMostSteps = 1000;

}  // namespace

int LineDrawer::GetNearestPosition(Vec2 point, const std::vector<Vec2>& positions) {
    const auto distance = [point](Vec2 position) { return glm::distance(point, position); };
    return static_cast<int>(std::ranges::min_element(positions, {}, distance) - positions.begin());
}

float LineDrawer::reach() const {
    const Pan& wheel = *Pan::instance;
    return RADIUS * wheel.panSetting.letterScale * wheel.centerPoint->worldScale().x *
           theme::kUnitsPerWorldUnit;
}

void LineDrawer::onPointerDown(const PointerEvent& event) {
    // Without letters there are no slot positions, and the search for the nearest one needs at
    // least one.
    if (isAnyDialogShowing() || Pan::instance->numLetters == 0) return;
    isDragging = true;
    textPreview->ClearText();
    textPreview->FadeIn();
    // Set before the sweep, so the first sweep has no length and tests just the pressed point.
    mousePoint = cameraOf(node()).toWorld(event.position);
    sweepTo(mousePoint);
}

void LineDrawer::onPointerMove(const PointerEvent& event) {
    if (isDragging) sweepTo(cameraOf(node()).toWorld(event.position));
}

void LineDrawer::onPointerUp(const PointerEvent&) {
    if (!isDragging) return;
    endSwipe();
    // endSwipe empties the selection but leaves the preview's text alone, so the word can still be
    // read here.
    WordRegion::instance->CheckAnswer(textPreview->GetText());
}

// A dialog that opens under the finger ends the swipe without a verdict.
void LineDrawer::onUpdate() {
    if (!isDragging || !isAnyDialogShowing()) return;
    endSwipe();
    // Hidden at once, because the fade that normally removes the pill is started by CheckAnswer,
    // which is not called here.
    textPreview->SetActive(false);
}

// A quick finger is reported in long jumps, so the way between two reports is walked in short steps.
void LineDrawer::sweepTo(Vec2 point) {
    letterPositions = Pan::instance->letterPositions();
    const float radius = reach();
    const Vec2 from = std::exchange(mousePoint, point);
    // Steps stay below a quarter of the radius until the cap applies. For a radius of 1 and a jump
    // of 3 there are 1 + 12 = 13 steps of about 0.23 each.
    const int steps =
        1 + static_cast<int>(std::min(glm::distance(from, point) / radius * kStepsPerRadius, kMostSteps));
    // Starts at 1 because the starting point was already tested, by the previous sweep or as the
    // pressed point itself.
    for (int step = 1; step <= steps; ++step) {
        const Vec2 here = glm::mix(from, point, static_cast<float>(step) / steps);
        const int slot = GetNearestPosition(here, letterPositions);
        if (glm::distance(here, letterPositions[slot]) < radius && touchSlot(currentIndexes, slot))
            textPreview->SetIndexes(currentIndexes);
    }
    // Asked after the walk, since an empty pill stays hidden; it appears with the first selected
    // letter.
    textPreview->SetActive(true);
    BuildPoints();
}

void LineDrawer::endSwipe() {
    isDragging = false;
    currentIndexes.clear();
    BuildPoints();
}

void LineDrawer::BuildPoints() {
    points.clear();
    for (int slot : currentIndexes) points.push_back(lift(letterPositions[slot]));
    // A single letter always gets a loose end at the finger. With more letters the end is added
    // only once the finger is a full reach away from the last one, so no stub is drawn inside its
    // disc.
    if (points.size() == 1 ||
        (points.size() > 1 && glm::distance(Vec2(points.back()), mousePoint) >= reach()))
        points.push_back(lift(mousePoint));
    // By now there are either no points or at least two, so the unsmoothed case simply empties the
    // line.
    line->points = points.size() > 1 ? smoothPath(points, kSmoothness) : points;
    // All discs are reset before the selected ones are painted, so a letter that has left the
    // selection loses its mark.
    reSetSprites();
    SetSprite();
}

void LineDrawer::SetSprite() {
    for (int slot : currentIndexes) ChangeSprite(Pan::instance->letterIn(slot), theme::kSelectedCircle);
}

void LineDrawer::reSetSprites() {
    for (Node* letter : Pan::instance->letterTexts) ChangeSprite(*letter, theme::kNonSelectedCircle);
}

void LineDrawer::ChangeSprite(Node& letter, std::string_view sprite) {
    theme::showDiscFace(letter, sprite);
}

}  // namespace hm::crossword
