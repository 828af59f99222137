/*
 * Looks into the running scene to find active objects, read their labels and places, and list
 * reachable buttons and overflowing labels. textOf and centreOf look a name up through object(),
 * and so share its choice of the topmost node and its exception.
 */
#include "tools/harness/inspection.h"

#include <stdexcept>

#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace hm::harness {
namespace {

// The nearest node upwards with an order of its own decides, or 0 if there is none: a child
// without one below a parent with 5 counts as 5.
int sortingOrderOf(const Node& node) {
    return node.sortingOrder ? *node.sortingOrder : node.parent() ? sortingOrderOf(*node.parent()) : 0;
}

}  // namespace

std::string sceneName() {
    return std::string(scenes().activeName());
}

bool isShown(std::string_view name) {
    return world().find(name);
}

Node& object(std::string_view name) {
    Node* topmost = nullptr;
    // With >=, the later node in the list wins between equal orders.
    for (Node* node : world().activeNodes())
        if (node->name == name && (!topmost || sortingOrderOf(*node) >= sortingOrderOf(*topmost)))
            topmost = node;
    if (!topmost)
        throw std::runtime_error(fmt::format("no active object is named \"{}\" in {}", name, sceneName()));
    return *topmost;
}

std::string textOf(std::string_view name) {
    const Text* label = object(name).getBelow<Text>();
    if (!label) throw std::runtime_error(fmt::format("\"{}\" has no label", name));
    return label->text;
}

Vec2 centreOf(const Node& node) {
    return screenBounds(node).centre();
}

Vec2 centreOf(std::string_view name) {
    return centreOf(object(name));
}

std::vector<Node*> reachableButtons() {
    const auto sightings = sightScreen();
    std::vector<Node*> buttons;
    for (const Sighting& seen : sightings) {
        const Button* button = seen.node->get<Button>();
        if (!button || !button->accepts()) continue;
        const Node* hit = objectAt(sightings, seen.toPixels(seen.rect.centre()));
        // The hit may be a child of the button, such as its label. Anything outside the button
        // that covers its centre rules it out.
        if (hit && hit->isWithin(*seen.node)) buttons.push_back(seen.node);
    }
    return buttons;
}

std::vector<std::string> clippedTexts() {
    std::vector<std::string> clipped;
    for (const Node* node : world().activeNodes())
        if (Text* label = node->get<Text>(); label && label->isLive() && label->overflows())
            clipped.push_back(node->path() + ": " + label->text);
    return clipped;
}

}  // namespace hm::harness
