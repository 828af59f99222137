// The level map: solved levels can be played again, the frontier is gold and in view, and the rest are
// locked.
#pragma once

#include "platform/scene/node.h"
#include "theme/level_grid.h"

namespace hm::wordsearch {

class LevelController : public Behaviour {
public:
    static constexpr theme::LevelState current = theme::LevelState::Open;
    static constexpr std::array<std::string_view, 2> DestroyList1{"GameMaster(Clone)", "PuzzleDatabase"};

    explicit LevelController(Node& buttons) : AllBtnsParent(buttons) {}

    void OnLevel_btnClicked();
    void OnclickBackBtn();

    // Destroys what the crossword keeps across scenes.
    void BackToHome1();

    Ref<Node> AllBtnsParent;  // its children are level tiles, in order

    void onStart() override;
};

}  // namespace hm::wordsearch
