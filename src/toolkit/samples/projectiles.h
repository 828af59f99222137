// Sample projectiles, what fires them, and what hears of their hits. Speeds are in world units a second.
#pragma once

#include <functional>

#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace hm {

// Flies to an object and is destroyed on arrival, or when that object goes.
class PathedProjectile : public Behaviour {
public:
    Ref<Node> destination;
    float speed = 0;

    void Initalize(Node* newDestination, float newSpeed);

    void onUpdate() override;
};

class PathedProjectileSpawner : public Behaviour {
public:
    Ref<Node> destination;
    Template Projectile;  // carries a PathedProjectile
    float speed = 0;
    float fireRate = 1;  // seconds between shots

    void onStart() override { untilNextShot_ = fireRate; }
    void onUpdate() override;

private:
    float untilNextShot_ = 0;
};

// Flies straight on. It never removes itself, but asks its owner to, who may keep it in a pool.
class Projectile : public Behaviour {
public:
    enum class State { STAND, MOVE };

    Ref<Node> destination;  // for subclasses that aim
    float speed = 0;
    std::function<void(Projectile&)> onRemove;  // every frame while it is off the screen
    Vec3 direction{0};
    State state = State::STAND;

    void Move() { state = State::MOVE; }
    void DoDestroy();

    void onUpdate() override;
};

class Shooter : public Behaviour {
public:
    Ref<Node> parentRegion;
    float defaultSpeed = 0;
    float speed = 0;
    Vec3 direction{0};
    bool autoMoveProjectile = true;

    void Shoot(Projectile& projectile);

    void onStart() override { speed = defaultSpeed; }
};

// Passes on what the collider on its object meets: a contact where both are solid, otherwise a trigger.
class CollisionTrigger : public Behaviour, public TriggerListener {
public:
    using Listener = std::function<void(Collider& other)>;

    Listener triggerBegan, triggerEnded, contactBegan, contactEnded;

    void onTriggerEnter(Collider& other) override { tell(other, triggerBegan, contactBegan); }
    void onTriggerExit(Collider& other) override { tell(other, triggerEnded, contactEnded); }

private:
    void tell(Collider& other, const Listener& ofTrigger, const Listener& ofContact) const;
};

}  // namespace hm
