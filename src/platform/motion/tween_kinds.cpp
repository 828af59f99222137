// The ready-made tweens: each says how one property goes from where it is to a target.
#include "platform/motion/tween.h"
#include "platform/ui/graphic.h"

namespace hm::tween {
namespace {

template <class Value>
Value between(Value from, Value to, float t) {
    return glm::mix(from, to, t);
}

Color between(Color from, Color to, float t) {
    return t == 1 ? to : from.toward(to, t);
}

template <class Value>
Tween field(Owner owner, Value& value, Value target, float duration) {
    // The outer function reads the start value when the tween begins, the inner one runs each
    // frame. `value` is held by reference, so it must live as long as `owner`.
    return start(owner, duration, [&value, target]() -> Apply {
        return [&value, from = value, target](float t) { value = between(from, target, t); };
    });
}

// Takes the punch off again however the tween ends, so that killing one never leaves an object swollen.
struct PunchGuard {
    explicit PunchGuard(Node& node) : node(node) {}
    ~PunchGuard() {
        if (node) node->punch = Vec3(0);
    }

    Ref<Node> node;
};

}  // namespace

Tween value(Owner owner, float from, float to, float duration, std::function<void(float)> set) {
    // Here `from` is fixed by the caller, not read when the tween begins.
    return start(owner, duration, [=]() -> Apply { return [=](float t) { set(between(from, to, t)); }; });
}

Tween moveTo(Node& node, Vec3 world, float duration) {
    return start(node, duration, [&node, world]() -> Apply {
        return [&node, from = node.position(), world](float t) { node.setPosition(between(from, world, t)); };
    });
}

Tween moveLocalTo(Node& node, Vec3 local, float duration) {
    return start(node, duration, [&node, local]() -> Apply {
        const Vec3 from = node.localPosition();
        return [&node, from, local](float t) { node.setLocalPosition(between(from, local, t)); };
    });
}

Tween moveAnchoredTo(Node& node, Vec2 anchored, float duration) {
    return field(node, node.anchoredPosition, anchored, duration);
}

Tween followPath(Node& node, std::vector<Vec3> worldPoints, float duration) {
    // pointOnPath needs at least one point, so an empty path becomes the place where the node is
    // now.
    if (worldPoints.empty()) worldPoints.push_back(node.position());
    // Each stretch between two points takes an equal share of the progress, however long it is.
    return value(node, 0, 1, duration, [&node, points = std::move(worldPoints)](float t) {
        node.setPosition(pointOnPath(points, t));
    });
}

Tween scaleTo(Node& node, Vec3 scale, float duration) {
    return field(node, node.scale, scale, duration);
}

Tween rotateTo(Node& node, Vec3 degrees, float duration) {
    // Angles are mixed as plain numbers: from 350 to 10 the turn goes back through 180, not across
    // 360.
    return field(node, node.rotation, degrees, duration);
}

Tween fadeTo(Node& group, float alpha, float duration) {
    return field(group, group.alpha, alpha, duration);
}

Tween fadeTo(Graphic& graphic, float alpha, float duration) {
    return field(graphic, graphic.color.a, alpha, duration);
}

Tween tintTo(Graphic& graphic, Color color, float duration) {
    return field(graphic, graphic.color, color, duration);
}

Tween punchScale(Node& node, Vec3 amount, float duration, int vibrato, float elasticity) {
    // A whole number of swings lets the sine end at zero: a vibrato of 10 over 0.55 seconds gives
    // 5.
    const float swings = std::max(1.f, std::floor(vibrato * duration));
    const auto swell = [=](float t) {
        if (t >= 1) return 0.f;
        const float hurried = std::pow(t, 0.65f);  // out quickly, back at leisure
        // Each half wave is one swing, and the height drops between swings, where the sine is
        // zero: 4 swings reach 1, 0.75, 0.5 and 0.25.
        const float wave = std::sin(kPi * swings * hurried) * (1 - std::floor(hurried * swings) / swings);
        return wave < 0 ? wave * elasticity : wave;
    };
    const auto begin = [&node, amount, swell]() -> Apply {
        // std::function copies what it holds, so the copies share one guard, and the punch is
        // cleared only when the last of them goes.
        return [guard = std::make_shared<PunchGuard>(node), amount, swell](float t) {
            guard->node->punch = amount * swell(t);
        };
    };
    // `swell` shapes the time itself; the default ease would bend it twice.
    return start(node, duration, begin).ease(Ease::Linear);
}

}  // namespace hm::tween
