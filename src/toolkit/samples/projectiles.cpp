/*
 * Moves shots by their speed times the length of the frame. One kind homes in on an object and
 * destroys itself; the other keeps a fixed direction and only reports through onRemove that it is
 * out of sight. The spawner and the shooter place a shot and hand it its speed, and collisions are
 * passed to one of two listeners.
 */
#include "toolkit/samples/projectiles.h"

#include "toolkit/samples/spawners.h"
#include "toolkit/utils/screen_tests.h"

namespace hm {

void PathedProjectile::Initalize(Node* newDestination, float newSpeed) {
    destination = newDestination;
    speed = newSpeed;
}

void PathedProjectile::onUpdate() {
    constexpr float kArrived = 0.01f;
    if (!destination) return node().destroy();
    const Vec3 way = destination->position() - node().position();
    // Capped at the distance left, so a fast shot cannot fly past: 0.3 units away with 0.5 to
    // travel, it moves 0.3 and is destroyed in the same frame.
    const float distance = glm::length(way), step = std::min(speed * frameClock().delta, distance);
    if (distance > 0) node().setPosition(node().position() + way * (step / distance));
    if (distance - step <= kArrived) node().destroy();
}

void PathedProjectileSpawner::onUpdate() {
    untilNextShot_ -= frameClock().delta;
    // While no template is set the count runs on below zero, so the first update after one is
    // given fires at once.
    if (untilNextShot_ > 0 || !Projectile) return;
    untilNextShot_ = fireRate;
    if (auto* shot = spawnAt(Projectile, node()).get<PathedProjectile>()) shot->Initalize(destination, speed);
}

void Projectile::DoDestroy() {
    if (onRemove) onRemove(*this);
}

void Projectile::onUpdate() {
    constexpr float kWellOutOfSight = 0.5f;
    if (state == State::MOVE) node().setPosition(node().position() + direction * speed * frameClock().delta);
    if (CUtils::IsOutOfScreen(node().position(), kWellOutOfSight)) DoDestroy();
}

void Shooter::Shoot(Projectile& projectile) {
    placeAt(projectile.node(), node(), parentRegion);
    projectile.speed = speed;
    projectile.direction = direction;
    if (autoMoveProjectile) projectile.Move();
}

void CollisionTrigger::tell(Collider& other, const Listener& ofTrigger, const Listener& ofContact) const {
    const Collider* own = node().get<Collider>();
    // Without a collider of its own to ask, the event counts as a trigger.
    const Listener& listener = own && own->solid && other.solid ? ofContact : ofTrigger;
    if (listener) listener(other);
}

}  // namespace hm
