// Sample behaviours that move their object. Places are in world units, and speeds in those a second.
#pragma once

#include <vector>

#include "platform/motion/tween.h"

namespace hm {

enum class LoopType { None, Loop, PingPong };

// How long a distance takes; for ever, in effect, at no speed.
float travelTime(float distance, float speed);

std::vector<Vec3> positionsOf(const std::vector<Ref<Node>>& objects);

class CRotate : public Behaviour {
public:
    float speed = 0;  // degrees a second

    void onUpdate() override;
};

class MoveOnCircle : public Behaviour {
public:
    float radius = 1;
    float speed = 1;  // radians a second
    float currentAngle = 0;
    Vec3 center{0};

    void onUpdate() override;
};

// Goes to A, and then back and forth between A and B for ever.
class MoveOnLine : public Behaviour {
public:
    Vec3 pointA{0}, pointB{0};
    float speed = 0.7f;
    Ease easetype = Ease::Linear;

    void onStart() override;

private:
    void shuttle();
};

// Goes from waypoint to waypoint, beginning with the one after `currentIndex`.
class MoveOnPath : public Behaviour {
public:
    std::vector<Ref<Node>> paths;  // the waypoints, unless SetWaypoints gave them
    float speed = 0.7f;
    LoopType loopType = LoopType::None;
    Ease easeType = Ease::Linear;
    int currentIndex = 0;
    int plus = 1;  // the direction of a ping-pong
    std::vector<Vec3> waypoints;

    void SetWaypoints(std::vector<Vec3> points) { waypoints = std::move(points); }

    void onStart() override;

private:
    void moveOn();
};

// Carries the collider on its object after a target, entering whatever lies on the way.
class PhysicsFollowTarget : public Behaviour {
public:
    Ref<Node> target;

    void onStart() override;
    void onPhysicsStep() override;
};

}  // namespace hm
