/*
 * The recursive changes share one walk, which applies a change to each matching behaviour on a
 * node and then descends into its children, whether they are active or not.
 */
#include "toolkit/utils/object_trees.h"

#include "toolkit/widgets/sprite_renderer.h"

namespace hm::CUtils {
namespace {

template <class T, class Change>
void changeEach(Node& root, const Change& change) {
    for (T* behaviour : root.getAll<T>()) change(*behaviour);
    for (Node* child : root.children()) changeEach<T>(*child, change);
}

}  // namespace

std::vector<Node*> GetChildren(const Node& parent) {
    return parent.children();
}

std::vector<Node*> GetActiveChildren(const Node& parent) {
    std::vector<Node*> children = parent.children();
    std::erase_if(children, [](const Node* child) { return !child->isActive(); });
    return children;
}

void ChangeSortingLayerRecursively(Node& root, const std::string& sortingLayerName, int offsetOrder) {
    changeEach<SpriteRenderer>(root, [&](SpriteRenderer& renderer) {
        // The offset is added to each renderer's own order, which keeps their order among
        // themselves; a second call adds it again.
        renderer.setSorting(sortingLayerName, renderer.sortingOrder() + offsetOrder);
    });
}

void ChangeRendererColorRecursively(Node& root, Color color) {
    changeEach<SpriteRenderer>(root, [color](SpriteRenderer& renderer) { renderer.color = color; });
}

void ChangeImageColorRecursively(Node& root, Color color) {
    changeEach<Image>(root, [color](Image& image) {
        // A sprite renderer can also turn up in a search for Image, so it is left out here and
        // keeps its colour.
        if (!dynamic_cast<SpriteRenderer*>(&image)) image.color = color;
    });
}

}  // namespace hm::CUtils
