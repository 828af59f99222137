// How each game presents itself, on the selection screen and in the house ads.
#pragma once

#include "platform/scene/node.h"
#include "theme/palette.h"

namespace hm {

struct GameFace {
    const char* name;
    const char* tagline;
    const char* symbol;
    Color color;
};

constexpr GameFace kVersesFace{"Verses", "Find the missing words", "auto_stories", theme::kPlum};
constexpr GameFace kPathFace{"Verse path", "One long journey", "route", theme::kRose};
constexpr GameFace kCrosswordFace{"Crossword", "Uncover the pictures", "extension", theme::kTeal};
constexpr GameFace kWordSearchFace{"Word search", "Hunt through the grid", "search", theme::kLeaf};
constexpr GameFace kSentenceFace{"Sentence builder", "Put the words in order", "reorder", theme::kAmber};

// The game's symbol on a rounded square of its colour, in the middle of `parent`.
Node& gameTile(Node& parent, const GameFace& face, float size);

}  // namespace hm
