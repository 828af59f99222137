// The gallery of reward pictures. One that has been completed can be seen at full size, saved and shared;
// the others say at which level they open.
#pragma once

#include "crossword/pictures/reward_picture.h"
#include "crossword/rules/picture_record.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace hm::crossword {

class GalleryController : public Behaviour {
public:
    static constexpr auto& FinalImageNo = kFinalImageNo;

    Ref<Node> ContentObj;  // a thumbnail for each picture, whose first child is its lock label
    Ref<Node> ImagePanel;  // the viewer, whose first child zooms
    Ref<Image> OriginalImage;
    Ref<ShortNotice> ShowText;

    void OnImageClick();
    void OnClick_Close();
    void OnClick_Save();
    void OnClick_Share();
    void OnBackClick();

    void onStart() override;

private:
    static bool isOpen(int picture);
    void closeImage() { ImagePanel->setActive(false); }

    int viewed_ = 1;
};

}  // namespace hm::crossword
