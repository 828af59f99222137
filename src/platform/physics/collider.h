// Hit areas in the screen's plane, the queries on them, and triggers. An area is a circle or an upright
// box around its object's position, sized in the object's local units; disabling it takes it out of all.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/behaviour.h"

namespace hm {

class Collider : public Behaviour {
public:
    struct Circle {
        float radius;
    };
    struct Box {
        Vec2 size;
    };

    explicit Collider(Circle circle) : radius(circle.radius) {}
    explicit Collider(Box box) : boxSize(box.size) {}

    float radius = 0;
    Vec2 boxSize{0};

    int layer = 0;       // 0 to 31, for queries that take a mask
    bool solid = false;  // two solid ones that meet are in contact, though neither is pushed back

    // A moving collider is swept from where it last was, and enters everything on the way, in order.
    bool moving = false;

    // Makes the next sweep begin where the object now is, for a jump that should touch nothing between.
    void skipSweep();

    // The fraction of the way from `from` to `to` at which a circle of `thickness` first touches the area.
    std::optional<float> hit(Vec2 from, Vec2 to, float thickness = 0) const;

    void onEnable() override;
    void onDisable() override;

    // For physics::sweepTriggers.
    void sweep();

private:
    Vec2 last_{0};
    std::vector<Ref<Collider>> touching_;
};

// A behaviour that hears when a moving collider enters or leaves one on its object, or the reverse.
class TriggerListener {
public:
    virtual void onTriggerEnter(Collider& other) = 0;
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

// Queries take world units, and answer nearest first.
namespace physics {

Collider* at(Vec2 point);
std::vector<Collider*> within(Vec2 centre, float radius);
std::vector<Collider*> along(Vec2 from, Vec2 to, float thickness = 0);

// The runtime calls this every frame; call it between two moves in one frame to follow a bent path.
void sweepTriggers();

}  // namespace physics
}  // namespace hm
