// The victory card's Share and Save: a picture of the whole screen, with a watermark in the buttons' place.
#pragma once

#include "platform/scene/node.h"

namespace hm::wordsearch {

class ShareAndSaveImage : public Behaviour {
public:
    void ShareImage();
    void SaveImage();

    Ref<Node> BackBtn;
    std::string gameName;  // of the picture's file and its album

    void onStart() override;

private:
    Routine share();
    Routine save();
    void dressForPicture(bool dressed);

    Job saving_;
};

}  // namespace hm::wordsearch
