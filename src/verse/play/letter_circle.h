// One letter circle's part in a drag. The circle that is pressed starts the line and follows the finger;
// the others join as the line's moving end enters them. Of the circles already in the drag only the one
// before the last can be entered, and that takes the last letter back.
#pragma once

#include "platform/physics/collider.h"
#include "platform/ui/pointer.h"

namespace hm::verse {

class script;

class LetterCircle : public Behaviour, public PointerHandler, public TriggerListener {
public:
    // "BLOCK_" + number. A press takes it anywhere on its face, a passing drag only within `reach`.
    static LetterCircle& create(Node& parent, script& board, int number, float diameter, float reach);

    explicit LetterCircle(script& board) : board_(board) {}

    void setTouchable(bool touchable);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerMove(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override;
    void onTriggerEnter(Collider& other) override;

private:
    void addLetter();
    void stepBack();
    void leaveDrag();
    void RemoveLineOnMouseMove();

    script& board_;
    bool first = false;  // the drag began here, and has gone no further
    bool done = false;   // the line's end passes through unnoticed
    int DoneCount = 0;   // entries in this drag, the press included
};

}  // namespace hm::verse
