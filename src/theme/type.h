// Text styles, labels and icons.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "theme/palette.h"

namespace hm::theme {

using Align = TextStyle::Align;

TextStyle bold(float size, Color color = kInk, Align align = Align::Centre);
TextStyle plain(float size, Color color = kSoftInk, Align align = Align::Centre);
TextStyle scripture(float size, Color color = kInk);
TextStyle reference(float size, Color color = kInk);
TextStyle display(float size, Color color = kPaper);

// A new child that fills `parent` until it is placed otherwise.
Text& label(Node& parent, std::string name, std::string text, TextStyle style);

// A Material icon by its name, such as "arrow_back", in the middle of `parent`.
Text& icon(Node& parent, std::string symbol, float size, Color color = kInk);

}  // namespace hm::theme
