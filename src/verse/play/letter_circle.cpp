/*
 * Turns touches on the letter circles into a drag across the board. A press starts the line and
 * strings the first letter; a circle that the line's point enters then adds its own letter or
 * takes the last one back; the release resets the circles and hands the text to WordChecking. The
 * board's PointsQueue keeps the order, and MainText, the label and the line have to change in step
 * with it.
 */
#include "verse/play/letter_circle.h"

#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "theme/letter_disc.h"
#include "toolkit/audio/sfx_sound.h"
#include "verse/play/board.h"
#include "verse/play/board_controls.h"

namespace hm::verse {
namespace {

// So that a punch of 50 is a bounce of an eighth.
constexpr float kRestingScale = 400;

}  // namespace

LetterCircle& LetterCircle::create(Node& parent, script& board, int number, float diameter, float reach) {
    Node& disc =
        theme::letterDisc(parent, fmt::format("BLOCK_{}", number), "", diameter).restAt(kRestingScale);
    disc.add<Collider>(Collider::Circle{reach});
    disc.child(1).add<Collider>(Collider::Circle{diameter * 0.6f});
    return disc.add<LetterCircle>(board);
}

// With both colliders off, neither the test under the finger nor the sweep of the line finds this
// circle.
void LetterCircle::setTouchable(bool touchable) {
    for (const Node* holder : {&node(), &node().child(1)}) holder->get<Collider>()->setEnabled(touchable);
}

void LetterCircle::onPointerDown(const PointerEvent& event) {
    if (!board_.MouseEvents) return;
    log::info("OnDown");
    const Vec2 finger = cameraOf(node()).toWorld(event.position);
    if (!physics::at(finger)) return;

    board_.RemovetutoHand();
    board_.CLManager->SetCLineFPoint(node().position(), finger);
    board_.startMove = true;
    first = true;
    ++DoneCount;
    addLetter();
}

// The line is swept at every move rather than once a frame, so that a quick, bent stroke is followed exactly.
void LetterCircle::onPointerMove(const PointerEvent& event) {
    if (!board_.startMove) return;
    board_.CLManager->follow(cameraOf(node()).toWorld(event.position));
    physics::sweepTriggers();
}

void LetterCircle::onPointerUp(const PointerEvent&) {
    if (!std::exchange(board_.startMove, false)) return;
    log::info(" up");
    for (LetterCircle* circle : board_.BlockArray) circle->leaveDrag();
    board_.CLManager->CLineFinish();
    board_.CLManager->ResetCLine();
    board_.PointsQueue.clear();
    board_.WordChecking(board_.MainText);
}

void LetterCircle::onTriggerEnter(Collider& other) {
    // The flag first keeps the starting circle quiet while it is the only one strung, as the line
    // begins on it. The flag done does the same for circles further back.
    if (other.node().tag != CLineManager::kPointTag || done || first || !board_.startMove) return;
    // The count is 1 when a circle is newly strung. A higher count means that the finger has
    // returned to one already in the drag.
    if (++DoneCount > 1) return stepBack();
    board_.CLManager->SetCLinePoint(node().position());
    addLetter();
    log::info("{}", node().child(0).name);
    RemoveLineOnMouseMove();
}

void LetterCircle::addLetter() {
    SFXsound::PlaySound("Picksound");
    theme::showDiscFace(node(), theme::kSelectedCircle);
    board_.PointsQueue.push_back(this);
    board_.MainText += theme::discLetter(node()).text;
    board_.screen->mainText->text = board_.MainText;
    board_.SetStr(board_.MainText);
}

void LetterCircle::stepBack() {
    SFXsound::PlaySound("Picksound");
    // The circle entered is the one before the last; the one taken back is at the end of the
    // queue. Its letter is cut by its size in bytes, so one of several bytes goes whole.
    LetterCircle& last = *board_.PointsQueue.back();
    board_.MainText.resize(board_.MainText.size() - theme::discLetter(last.node()).text.size());
    board_.screen->mainText->text = board_.MainText;
    last.leaveDrag();
    board_.PointsQueue.pop_back();
    board_.CLManager->unpinLast();
    RemoveLineOnMouseMove();
}

void LetterCircle::leaveDrag() {
    theme::showDiscFace(node(), theme::kNonSelectedCircle);
    first = done = false;
    DoneCount = 0;
}

// Leaves just the circle before the last open to being entered again. In a drag A, B, C that is B;
// stepping back to B removes C, and then A is open.
void LetterCircle::RemoveLineOnMouseMove() {
    const auto& drag = board_.PointsQueue;
    for (LetterCircle* circle : drag) circle->done = true;
    if (drag.size() == 1) {
        drag.front()->first = true;
    } else {
        LetterCircle& previous = *drag[drag.size() - 2];
        previous.done = previous.first = false;
    }
}

}  // namespace hm::verse
