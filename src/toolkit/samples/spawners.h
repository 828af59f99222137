// Sample behaviours that build objects from a template while a scene runs, and pools that keep such objects
// for use again.
#pragma once

#include <vector>

#include "platform/scene/world.h"
#include "toolkit/samples/movers.h"

namespace hm {

// Puts an object where `origin` is and turned as it is, under `parent` or as a root, at a scale of 1.
void placeAt(Node& object, const Node& origin, Node* parent);

// Builds a template and places it so, before its behaviours are created.
Node& spawnAt(const Template& source, Node& origin, Node* parent = nullptr);

struct TweenArgs {
    float speed = 0.7f;
    LoopType loopType = LoopType::None;
    Ease easeType = Ease::Linear;
};

// A behaviour that hears when its object has come to the end of its path. A looping path has no end.
class MoveListener {
public:
    virtual void OnMoveComplete() = 0;

protected:
    ~MoveListener() = default;
};

// Sends objects one after another along a path, once DoTask is run.
class SpawnAndMoveObjects : public Behaviour {
public:
    Template objectTemplate;
    int quality = 0;  // how many
    float gapTime = 0;
    TweenArgs tweenArgs;
    std::vector<Ref<Node>> path;  // the waypoints, unless they are given
    std::vector<Vec3> waypoints;

    Routine DoTask();

private:
    void sendOne();
};

// Builds an object at its own place after a delay: once, a number of times more, or without end.
class InstantiateObject : public Behaviour {
public:
    Template gameObj;
    bool isChild = true;
    float delayTime = 0;
    bool repeat = false;
    bool infinity = true;
    int numRepeat = 0;
    float gapTime = 0;

    void onStart() override;

private:
    Routine spawn();
};

class Pooler : public Behaviour {
public:
    Template objectTemplate;  // built as a root when the pool is empty
    std::vector<Ref<Node>> pooledObjects;

    Node& GetPooledObject();
    void Push(Node& obj);
};

// A pool for each of several templates, by its index.
class MultiPooler : public Behaviour {
public:
    std::vector<Template> templates;

    const Template& GetTemplate(int index) const { return templates.at(index); }
    Node& GetPooledObject(int index);
    void Push(Node& obj, int index);

private:
    std::map<int, std::vector<Ref<Node>>> pools_;
};

}  // namespace hm
