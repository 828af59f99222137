/*
 * Handles stepping back on the home screen, fits the camera to a sprite, and switches animators on
 * one by one.
 */
#include "wordsearch/menus/home_fittings.h"

#include "platform/core/log.h"
#include "platform/scene/camera.h"
#include "theme/palette.h"
#include "wordsearch/menus/home_popups.h"
#include "wordsearch/menus/level_btn_placing.h"

namespace hm::wordsearch {

void MainBackgroundSound::backFromLevelScreen() {
    if (!LevelBtnPlacing::Instance || !ToggleBtnManager::Instance) return;
    // LevelBtnPlacing rests the level screen at 0 when it is shown and a full width aside
    // otherwise, so its place tells which view is up.
    if (LevelBtnPlacing::Instance->levelScreen->anchoredPosition.x != 0)
        ToggleBtnManager::Instance->Exit_Popup->setActive(true);
    else
        LevelBtnPlacing::Instance->showHomeScreen();
}

void CameraScript::onAttach() {
    const Vec2 size = mySprite.size() / theme::kUnitsPerWorldUnit;
    if (size.x > 0) Camera::main().keepInView(size);
}

void removeElement::onStart() {
    for (int element : {1, 2, 3, 4, 5}) log::info("{}", element);
}

void removeElement::buttonClick() {
    constexpr size_t kSwitchedOffAgain = 3;
    if (animators.empty()) return;
    if (next_ >= animators.size()) {
        next_ = 0;
        // With five animators, the sixth click switches off 1 to 3 and then starts 1 again, while
        // 4 and 5 stay on.
        for (size_t i = 0; i < std::min(kSwitchedOffAgain, animators.size()); ++i)
            if (animators[i]) animators[i]->setEnabled(false);
    }
    if (Animator* animator = animators[next_++]) animator->setEnabled(true);
}

}  // namespace hm::wordsearch
