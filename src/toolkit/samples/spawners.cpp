/*
 * Builds objects from templates, places them and keeps used ones for later. Both pools share
 * takeFrom and putBack, which switch an object on as it leaves and off as it returns. Every new
 * object goes through spawnAt and so placeAt, which also serves objects that already exist. The
 * timed spawners are coroutines that wait between one object and the next.
 */
#include "toolkit/samples/spawners.h"

#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "toolkit/extensions/plugin_extension.h"

namespace hm {
namespace {

Node& takeFrom(std::vector<Ref<Node>>& pool, const Template& source, Node& origin) {
    // Objects can be destroyed while they lie in the pool, so dead entries go first; otherwise the
    // emptiness check would count them and one could be handed out.
    std::erase_if(pool, [](const Node* object) { return !object || object->isDestroyed(); });
    if (pool.empty()) return spawnAt(source, origin);
    // A reused object stays where it was put back; only a new one is placed at the origin, so the
    // caller has to position what it gets.
    Node& object = *pool.back();
    pool.pop_back();
    return object.setActive(true);
}

// One that is put back twice must not be handed out twice.
void putBack(std::vector<Ref<Node>>& pool, Node& object) {
    object.setActive(false);
    if (std::ranges::find(pool, &object, &Ref<Node>::get) == pool.end()) pool.push_back(object);
}

float lengthOf(const std::vector<Vec3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

// A shot taken from its pool must not hit what lies between where it ended and where it starts again.
void jumpTo(Node& object, Vec3 place) {
    object.setPosition(place);
    for (Collider* body : object.getAll<Collider>()) body->skipSweep();
}

}  // namespace

void placeAt(Node& object, const Node& origin, Node* parent) {
    object.setParent(parent);
    jumpTo(object, origin.position());
    // Rotation is relative to the parent, so the parent's turn is taken off: an origin at 90
    // degrees under a parent at 30 gives 60.
    object.rotation = PluginExtension::worldRotation(&origin) - PluginExtension::worldRotation(parent);
    object.scale = Vec3(1);
}

Node& spawnAt(const Template& source, Node& origin, Node* parent) {
    // Passed to instantiate as a template itself, so that building and placing count as one step.
    // The object is first built under the origin, and placeAt then moves it to its real parent.
    const auto buildInPlace = [&](Node& under) -> Node& {
        Node& object = source(under);
        placeAt(object, origin, parent);
        return object;
    };
    return instantiate(buildInPlace, origin);
}

Routine SpawnAndMoveObjects::DoTask() {
    if (waypoints.empty()) waypoints = positionsOf(path);
    if (waypoints.empty() || !objectTemplate) co_return;
    for (int sent = 0; sent < quality; ++sent) {
        sendOne();
        co_await seconds(gapTime);
    }
}

void SpawnAndMoveObjects::sendOne() {
    Node& object = spawnAt(objectTemplate, node());
    jumpTo(object, waypoints.front());
    // One duration covers the whole path: waypoints (0,0), (3,0) and (3,4) are 7 units long, which
    // takes 10 seconds at speed 0.7.
    Tween journey = tween::followPath(object, waypoints, travelTime(lengthOf(waypoints), tweenArgs.speed));
    journey.ease(tweenArgs.easeType).onComplete([&object] {
        for (MoveListener* listener : object.getAll<MoveListener>()) listener->OnMoveComplete();
    });
    if (tweenArgs.loopType == LoopType::Loop) journey.loop();
    if (tweenArgs.loopType == LoopType::PingPong) journey.loop(Tween::kForever, Tween::Loop::BackAndForth);
}

void InstantiateObject::onStart() {
    if (repeat && gapTime == 0) return log::error("You must set gap time between each repeat.");
    if (gameObj) run(spawn());
}

Routine InstantiateObject::spawn() {
    co_await seconds(delayTime);
    for (int repeats = 0;; ++repeats) {
        spawnAt(gameObj, node(), isChild ? &node() : nullptr);
        // numRepeat counts the objects after the first, so 3 builds four in all.
        if (!repeat || (!infinity && repeats >= numRepeat)) co_return;
        co_await seconds(gapTime);
    }
}

Node& Pooler::GetPooledObject() {
    return takeFrom(pooledObjects, objectTemplate, node());
}

void Pooler::Push(Node& obj) {
    putBack(pooledObjects, obj);
}

Node& MultiPooler::GetPooledObject(int index) {
    return takeFrom(pools_[index], GetTemplate(index), node());
}

void MultiPooler::Push(Node& obj, int index) {
    // The index must be the one the object was taken with, or a later request would get an object
    // of another template.
    putBack(pools_[index], obj);
}

}  // namespace hm
