// Questions about what is on the screen, as a player would see it. Where several active objects share a
// name, the topmost is meant; asking about one that is not there throws std::runtime_error.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace hm::harness {

std::string sceneName();

bool isShown(std::string_view name);
Node& object(std::string_view name);

// The object's label, or else the first one below it.
std::string textOf(std::string_view name);

// In pixels from the top left.
Vec2 centreOf(const Node& node);
Vec2 centreOf(std::string_view name);

// The buttons that a press at their centre would reach, from back to front.
std::vector<Node*> reachableButtons();

// The path and text of every active label that sticks out of its rectangle.
std::vector<std::string> clippedTexts();

}  // namespace hm::harness
