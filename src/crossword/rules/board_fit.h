// How a board of any shape is sized: shrunk to the room there is but never enlarged, in a frame that never
// gets small.
#pragma once

#include "platform/core/geometry.h"

namespace hm::crossword {

struct BoardFit {
    float scale = 1;
    Vec2 frame{0};
};

// `board` is the size of the cells together at scale 1; the frame is at most `width` wide.
inline BoardFit fitBoard(Vec2 board, float width) {
    constexpr Vec2 kPadding{64, 80}, kSmallestFrame{600, 450};
    constexpr float kTallestBoard = 600;
    const float scale = std::min({1.f, (width - kPadding.x) / board.x, kTallestBoard / board.y});
    return {scale, glm::max(kPadding + board * scale, kSmallestFrame)};
}

}  // namespace hm::crossword
