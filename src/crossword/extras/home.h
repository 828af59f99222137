// A home screen and a plain level map for the crossword as a game by itself. Within Hallowmere the shell and
// LevelControll take their places.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/control/base_controller.h"

namespace hm::crossword {

class HomeController : public BaseController {
public:
    static constexpr int PLAY = 0, FACEBOOK = 2;

    // PLAY chooses the level; the button itself has to load the board.
    void OnClick(int index);
};

// Opens the privacy dialog for a player who is marked as not having accepted it.
class Homescript : public Behaviour {
public:
    void showPP();

    void onStart() override;
};

// Its level is its place among its siblings. Its object has a button, and a label below it.
class LevelButton : public Behaviour {
public:
    Sprite current, locked, passed;
    Ref<Image> image;

    void OnButtonClick();

    void onStart() override;
};

// Opens with the current level's button in the middle.
class MapController : public BaseController {
public:
    Ref<ScrollView> scrollRect;
    Ref<Node> levelContent;  // its buttons climb from the bottom

    void onStart() override;
};

}  // namespace hm::crossword
