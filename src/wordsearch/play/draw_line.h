// Drag selection, on the object that holds the cells. A line runs from the cell that was pressed to the last
// cell in line with it that the finger touched; on release its letters are checked against the hidden words.
// A found word keeps its line, in a colour of its own.
#pragma once

#include "platform/motion/line.h"
#include "platform/scene/world.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace hm::wordsearch {

class drawLine : public Behaviour, public PointerHandler {
public:
    void AnsChecking();
    void correctAns(const std::string& word);

    Template LineDrawer;  // an object with a Line in local units
    Ref<Node> lineLayer;  // beneath the letters
    Ref<Node> trail;
    Ref<Text> displayLabel;  // on a pill
    Ref<Node> prompt;        // stands in the pill's place until the first press

    Ref<Line> lineRend;
    Ref<Node> startObject, endObject;
    bool startPointDone = false;
    std::vector<Ref<Node>> linesList;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerMove(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override;

private:
    Vec2 inCells(Vec2 pixel) const;
    void endOn(int cell);
    std::string selectedLetters() const;
    void showWrong();
    void keepLine();

    int start_ = 0, end_ = 0;
};

}  // namespace hm::wordsearch
