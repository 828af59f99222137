// Shows a random background, packaged or downloaded, behind a verse, and colours the verse's texts to suit
// it. When it finds no picture, the scene keeps its own.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace hm {

class SetImageToBg : public Behaviour {
public:
    explicit SetImageToBg(Image& background) : MainBg(background) {}

    Ref<Image> MainBg;

    // Set while the picked picture is being loaded.
    static inline bool& fileExist = processState<bool>(false);

    void onStart() override { run(pickBackground()); }
    void onDisable() override { fileExist = false; }

private:
    Routine pickBackground();
    void show(Sprite picture, int number);
};

}  // namespace hm
