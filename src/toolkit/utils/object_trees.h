// CUtils: finding scene objects, and changing an object together with everything below it.
#pragma once

#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/node.h"

namespace hm::CUtils {

std::vector<Node*> GetChildren(const Node& parent);

// By their own flag, so an active child of an inactive parent counts.
std::vector<Node*> GetActiveChildren(const Node& parent);

// The first two change sprite renderers, the third the images of a canvas.
void ChangeSortingLayerRecursively(Node& root, const std::string& sortingLayerName, int offsetOrder = 0);
void ChangeRendererColorRecursively(Node& root, Color color);
void ChangeImageColorRecursively(Node& root, Color color);

// For each collider that reaches into the circle and whose layer's bit is in the mask: the T on its object,
// or null.
template <class T>
std::vector<T*> GetObjectInRange(Vec3 position, float radius, unsigned layerMask = ~0u) {
    std::vector<T*> found;
    for (const Collider* collider : physics::within(Vec2(position), radius))
        if (layerMask >> collider->layer & 1) found.push_back(collider->node().get<T>());
    return found;
}

}  // namespace hm::CUtils
