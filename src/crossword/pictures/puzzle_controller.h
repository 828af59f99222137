// The win dialog's picture. It shows the parts that earlier levels won, brings in this level's one by one,
// and joins them into the whole when the last is there. The dialog's buttons wait until it has finished.
#pragma once

#include "platform/core/process_state.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hm::crossword {

class PuzzleController : public Behaviour {
public:
    // The current level's record, from XmlLoader. Parts count from 1.
    static inline int& ImageNo = processState<int>(1);
    static inline int& noOfblocks = processState<int>(0);
    static inline std::vector<int>& ArrayVisiblePart = processState<std::vector<int>>();
    static inline std::vector<int>& ArrayToTween = processState<std::vector<int>>();
    static inline bool& FinalImage = processState<bool>(false);

    // A panel put here is also driven by PopPupAnimationComplete. The win dialog's times itself instead.
    static inline Ref<PuzzleController>& Instance = processState<Ref<PuzzleController>>();

    // The scale at which a part has its laid-out size, against which its punch is measured.
    static constexpr float kPartScale = 16;

    Ref<Button> Savebtn, NextBtn, Sharebtn, Gallerybtn;
    Ref<Node> celebration;  // shown as the picture is joined

    void RevealNextPart();
    void imageFadeOut() { setButtonsClickable(true); }

    // After the grid has been chosen.
    int order() const override { return 1; }
    void onStart() override;

private:
    Image& part(int number) const { return *OriginalPos.at(number - 1); }
    void joinPicture();
    void setButtonsClickable(bool clickable);

    std::vector<Ref<Image>> OriginalPos;  // "Part_1" onward
    Ref<Image> OriginalImage;
    size_t count = 0;  // of ArrayToTween, those shown so far
};

// For the end of a dialog's opening animation.
class PopPupAnimationComplete : public Behaviour {
public:
    void OnCompleteAnim() {
        if (PuzzleController::Instance) PuzzleController::Instance->RevealNextPart();
    }
};

}  // namespace hm::crossword
