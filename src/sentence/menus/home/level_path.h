// The levels as a path that winds up the screen, three to a row: right, up, left, up.
#pragma once

#include <functional>

#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"

namespace hm::sentence {

class LevelPathGenerator : public Behaviour {
public:
    // Which way a node's connector leads.
    enum class Turn { Right, Up, Left };

    // A node's child 0 is its number and child 1 its connector; its marks are found by name.
    std::function<Node&(Node& parent, Turn turn)> levelTemplate;

    // Child 0 of this object, "GamePath", so that node n is child n.
    Ref<Node> tempStartPoint;
    float contentHeight = 0;

    void onStart() override;

private:
    void buildPath();
    void showProgress(int number);
    void pick(int number);
};

class LevelPathScrollPosHandler : public Behaviour {
public:
    static inline Ref<LevelPathScrollPosHandler>& Instance = processState<Ref<LevelPathScrollPosHandler>>();

    Ref<ScrollView> scrollRect;
    Ref<Node> contentPanel;

    // Brings the next level to play into view.
    void SetScrollPosition();
    void SnapTo(const Node& target) { scrollRect->centreOn(target); }

    void onCreate() override { Instance = this; }
};

}  // namespace hm::sentence
