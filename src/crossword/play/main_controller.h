// The board screen's controller. It loads the current level into the wheel and the board, shows the counters,
// and opens the win dialog once the board is full.
#pragma once

#include "crossword/rules/game_level.h"
#include "platform/ui/text.h"
#include "toolkit/control/base_controller.h"

namespace hm::crossword {

class MainController : public BaseController {
public:
    static inline Ref<MainController>& instance = processState<Ref<MainController>>();

    Ref<Text> hintCostText, pickBoxCostText;
    Ref<Text> LevelNO;
    Ref<Node> bg;
    Ref<Node> bgForPuzzle;  // has an image, which covers the board behind the win dialog

    int level = 0;
    bool isGameComplete = false;
    GameLevel gameLevel;

    // Brings the buttons "Hint" and "PickBox" up to date. The first child of each holds its count, and the
    // second is the sign that an ad will refill it.
    void SethintData();

    void OnComplete();
    void OnShareClick() {}

    // After the wheel, which reads the level, and the holder of the picture file.
    int order() const override { return 1; }
    void onCreate() override;
    void onStart() override;

private:
    void offerHowToPlay();
    void showWin();
};

}  // namespace hm::crossword
