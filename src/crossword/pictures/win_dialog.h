// The dialog that ends a level. It paces the interstitials, and leads on to the next board or the gallery.
// Its picture is a PuzzleController.
#pragma once

#include "crossword/pictures/reward_picture.h"
#include "platform/ui/text.h"
#include "toolkit/dialogs/dialog.h"

namespace hm::crossword {

class WinDialog : public Dialog {
public:
    Ref<Text> title;

    void Show() override;
    void NextClick();
    void GalleryClick();

    void onStart() override;
};

// Shows the grid that the picture is cut for, and carries the Save and Share buttons.
class SetPuzzleblocks : public Behaviour {
public:
    Ref<Node> Blocks2_2, Blocks3_3;
    Ref<ShortNotice> ShowText;

    void ToSave();
    void ToShare();

    void onStart() override;
};

}  // namespace hm::crossword
