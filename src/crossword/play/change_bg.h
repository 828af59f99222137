// Gives the board a background and a drifting effect, both drawn by lot each time it opens, and carries the
// two buttons that lead away from it.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hm::crossword {

class ChangeBg : public Behaviour {
public:
    Ref<Image> bg, bgForPuzzle;
    Ref<Node> Effects;  // its children are all hidden
    Ref<Text> title;    // takes the colour that reads on the background

    void OnclickGalleryBtn();
    void OnclickBackBtn();

    void onCreate() override;
};

}  // namespace hm::crossword
