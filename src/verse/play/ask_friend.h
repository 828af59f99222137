// The ask-a-friend button: it shares a picture of the unsolved board, with a caption in place of the buttons.
#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/node.h"

namespace hm::verse {

class AskFriend : public Behaviour {
public:
    std::vector<Ref<Node>> AllBtns;
    Ref<Node> Stuckhere;

    void OnClicked_AskFriends();
    void SetBtnsVisible(bool visible);

    // A copy of the picture whose pixels can be read.
    static Bitmap DeCompress(const Sprite& picture) { return picture.bitmap(); }

private:
    Routine captureAndShare();
};

}  // namespace hm::verse
