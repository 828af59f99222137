// A verse with its reference just beneath it. The two are centred together in their object's rectangle
// whatever their length, and the verse shrinks if it must.
#pragma once

#include "theme/type.h"

namespace hm::theme {

struct VerseBlock {
    Node& root;  // fills its parent until it is placed otherwise
    Text& verse;
    Text& reference;
};

VerseBlock verseBlock(Node& parent, std::string verseName, std::string referenceName, float size,
                      Color color = kInk);

}  // namespace hm::theme
