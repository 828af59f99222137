// Tips that are shown until the player has done what they teach.
#pragma once

#include "platform/scene/node.h"

namespace hm {

class Guide : public Behaviour {
public:
    enum class Type { SwitchBalls, TipSkipBall, TipSwitchBalls };

    explicit Guide(Type type) : type(type) {}

    Type type;
    Ref<Node> content;
    float autoHideAfterTime = -1;  // seconds; negative for never

    // Does nothing once a guide of this kind is done.
    void Show();
    void Done();

    bool IsShowing() const { return content && content->isActive(); }
    bool IsDone() const;

private:
    void hide();
};

// Acts on every guide of a kind in the scene.
class GuideController : public Behaviour {
public:
    static void Show(Guide::Type type);
    static bool IsShowing(Guide::Type type);
    static void Done(Guide::Type type);
};

}  // namespace hm
