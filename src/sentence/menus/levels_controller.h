// The level grid of the category last played: every finished level is open, and the one after.
#pragma once

#include "platform/scene/node.h"
#include "platform/ui/text.h"

namespace hm::sentence {

class LevelsController : public Behaviour {
public:
    Ref<Node> Content;  // its first twenty children are the level tiles
    Ref<Text> CatName;

    void OnClicked_levelBtn();
    void BackToHome();

    void onStart() override;
};

}  // namespace hm::sentence
