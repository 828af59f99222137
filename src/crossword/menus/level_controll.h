// The level map. Levels up to the frontier can be played, and its back button is the way out of the
// crossword.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace hm::crossword {

class LevelControll : public Behaviour {
public:
    static inline Ref<LevelControll>& Instance = processState<Ref<LevelControll>>();

    Ref<Node> AllBtnsParent;  // a level tile for each level, within a scroll view
    Ref<Image> bg;

    // What the crossword keeps from scene to scene.
    std::vector<std::string> DestroyList1{"GameMaster(Clone)", "PuzzleDatabase"};

    void OnLevel_btnClicked();
    void OnclickBackBtn();
    void BackToHome1();
    // Takes on the scenery that the board last had. The shipped map keeps its own.
    void showBoardBackground();

    void onCreate() override { Instance = this; }
    void onStart() override;
};

}  // namespace hm::crossword
