// The tween engine. A tween starts by itself, belongs to an owner and ends with it.
//
//     tween::scaleTo(panel, Vec3(1), 0.6f).ease(Ease::OutBack).onComplete(this, [this] { enable(); });
//     tween::sequence(hand).append(tween::moveTo(hand, a, 1)).append(tween::moveTo(hand, b, 1)).loop();
//
// A tween reads the value it starts from when it begins to run: after its delay, or at its turn in a
// sequence. The default ease is OutQuad.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/motion/ease.h"
#include "platform/scene/node.h"

namespace hm {

class Graphic;

// A handle; dropping it does not stop the tween. An empty or finished one can be killed harmlessly.
class Tween {
public:
    enum class Loop { Restart, BackAndForth };
    static constexpr int kForever = -1;

    Tween& ease(Ease shape);
    Tween& delay(float seconds);
    Tween& loop(int times = kForever, Loop how = Loop::Restart);
    Tween& inRealTime();

    // Ends any other tween that has this key.
    Tween& key(std::string name);

    Tween& onComplete(std::function<void()> call);
    // For a call that touches something other than the tween's owner; skipped once that has gone.
    Tween& onComplete(Owner listener, std::function<void()> call);

    // For sequences: a step after all earlier ones, or beside the last one.
    Tween& append(const Tween& step);
    Tween& join(const Tween& step);
    Tween& appendInterval(float seconds);
    Tween& appendCall(std::function<void()> call);

    bool running() const;
    void kill();

    struct State;
    Tween() = default;
    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}

private:
    std::shared_ptr<State> state_;
};

namespace tween {

// The general form: `begin` runs once and returns what to do with the eased progress, 0 to 1, each frame.
using Apply = std::function<void(float progress)>;
Tween start(Owner owner, float duration, std::function<Apply()> begin);

Tween value(Owner owner, float from, float to, float duration, std::function<void(float)> set);
Tween sequence(Owner owner);

Tween moveTo(Node& node, Vec3 world, float duration);
Tween moveLocalTo(Node& node, Vec3 local, float duration);
Tween moveAnchoredTo(Node& node, Vec2 anchored, float duration);
Tween followPath(Node& node, std::vector<Vec3> worldPoints, float duration);
Tween scaleTo(Node& node, Vec3 scale, float duration);
Tween rotateTo(Node& node, Vec3 degrees, float duration);
Tween fadeTo(Node& group, float alpha, float duration);
Tween fadeTo(Graphic& graphic, float alpha, float duration);
Tween tintTo(Graphic& graphic, Color color, float duration);

// Swells by `amount` and settles again. `vibrato` is the swings a second, `elasticity` how far each
// swings back past the rest.
Tween punchScale(Node& node, Vec3 amount, float duration, int vibrato = 1, float elasticity = 1);

// Ends the tweens that `owner` owns, without completing them.
void killAll(Owner owner);

// For the runtime.
void advanceAll();

}  // namespace tween
}  // namespace hm
