// The player's finger and keys. The window or the driver queues events; each frame takes some of them and
// shows them here to behaviours that poll. Most behaviours are PointerHandlers instead.
//
// A frame never takes more than one press or release, and a release never shares a frame with the moves
// before it, so that nothing a quick player does goes unseen. Positions are pixels from the top left.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace hm {

struct InputEvent {
    // Cancel lets go of the finger without it counting as a tap, as when the game is sent away mid-touch.
    enum class Kind { Move, Press, Release, Cancel, Wheel, Text, Erase, BackDown, BackUp };

    Kind kind;
    Vec2 position{0};  // of a move or a press
    float wheel = 0;   // notches, positive away from the player
    std::string text;
};

// While any is live, the back key goes to the frontmost alone: for something that lies over the game, like an
// ad.
class BackKeyCatcher : public Behaviour {
public:
    explicit BackKeyCatcher(std::function<void()> onBack = nullptr) : onBack(std::move(onBack)) {}

    std::function<void()> onBack;

    void onEnable() override;
    void onDisable() override;
};

class Input {
public:
    Vec2 position{-1};
    Vec2 worldPosition() const;
    bool held = false;

    // What happened in this frame.
    std::vector<Vec2> path;  // every place the pointer moved to
    bool pressed = false;
    bool released = false;
    bool cancelled = false;  // the release is no tap
    float wheel = 0;
    std::string typed;
    bool erased = false;
    bool backPressed = false;
    bool backReleased = false;

    // The platform reports one finger only.
    int touchCount() const { return held ? 1 : 0; }

    void queue(InputEvent event) { waiting_.push_back(std::move(event)); }
    bool hasWaiting() const { return !waiting_.empty(); }

    // Forgets what has not been taken yet, and lets go of a finger that is down without a tap.
    void dropWaiting() {
        waiting_.clear();
        queue({InputEvent::Kind::Cancel});
    }

    // For the runtime.
    void beginFrame();

private:
    friend class BackKeyCatcher;

    // False once the frame has had all it can take.
    bool take(const InputEvent& event);

    std::deque<InputEvent> waiting_;
    std::vector<BackKeyCatcher*> catchers_;
};

Input& input();

}  // namespace hm
