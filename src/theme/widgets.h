// The small things that screens are made of. Each adds a child to `parent`, of a sensible size, in the
// parent's middle; the caller places it: `roundButton(...).node().place(...)`, or `at(...)` to keep the size.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "theme/type.h"

namespace hm::theme {

// Moves a widget to `offset` from a point of its parent, and hands it back.
Node& at(Node& node, Vec2 anchorPoint, Vec2 offset);

template <std::derived_from<Behaviour> Widget>
Widget& at(Widget& widget, Vec2 anchorPoint, Vec2 offset) {
    at(widget.node(), anchorPoint, offset);
    return widget;
}

// A rounded panel with a shadow. It fills its parent.
Image& card(Node& parent, std::string name, Color color = kPaper, Corners corners = kRadius);

// A filled disc with a symbol on it.
Image& emblem(Node& parent, std::string name, std::string symbol, float size, Color color,
              Color symbolColor = kPaper);

// Pills with a caption, which is child 0: gold for the main action, sand for a lesser one on paper.
Button& mainButton(Node& parent, std::string name, std::string caption, float width = 380);
Button& quietButton(Node& parent, std::string name, std::string caption, float width = 380);

// A paper disc with a symbol, which is child 0.
Button& roundButton(Node& parent, std::string name, std::string symbol, Color color = kPaper);

// A count on a round button's shoulder. The text is its child 0.
Node& badge(Node& button, std::string text = "");
Text& badgeText(Node& badge);

// A row with a box to tick and its caption; all of it can be pressed.
Toggle& checkBox(Node& parent, std::string name, std::string caption, bool on = false);

InputField& inputField(Node& parent, std::string name, std::string placeholder);

// Returns the coloured part: set its `fillAmount`, and place `node().parent()`.
Image& progressBar(Node& parent, std::string name, Color color);

// The hand that shows a new player what to do. Its position is its fingertip.
Node& tutorialHand(Node& parent, std::string name);

}  // namespace hm::theme
