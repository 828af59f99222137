// Short messages, one at a time. A message that has to wait more than two seconds for its turn is dropped.
// The object carries an animator with the flag "show", and its children are what is seen.
#pragma once

#include <queue>
#include <string>

#include "platform/core/process_state.h"
#include "platform/scene/node.h"

namespace hm {

class Toast : public Behaviour {
public:
    struct AToast {
        std::string msg;
        float duration = 0;
        double requestTime = 0;
    };

    static inline Ref<Toast>& instance = processState<Ref<Toast>>();

    Ref<Node> backgroundTransform;  // widened to fit the message
    Ref<Node> messageTransform;
    bool isShowing = false;
    std::queue<AToast> queue;

    void ShowMessage(std::string msg, float duration = 2);

    void onCreate() override { instance = this; }

private:
    void showOldestFresh();
    void show(const AToast& toast);
    void fitBackground();
    void hide();
    void setShown(bool shown);
    void setPartsActive(bool active);
};

// A toast on a dark pill above the banner's strip. Place its object to have it elsewhere.
Toast& addToast(Node& canvas);

}  // namespace hm
