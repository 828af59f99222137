// What the cells of the board share.
#pragma once

#include <map>

#include "crossword/rules/crossed_word.h"
#include "platform/core/process_state.h"
#include "platform/scene/ref.h"

namespace hm::crossword {

class Cell;

struct GameState {
    using Cells = std::map<Position, Ref<Cell>>;

    // Tap-to-reveal is paid for when it is armed, so it stays armed from level to level until it is used.
    static inline bool& enablePickBox = processState<bool>(false);

    // The one visible cell at each position; where two entries cross, the earlier entry's.
    static inline Cells& mainCells = processState<Cells>();
};

}  // namespace hm::crossword
