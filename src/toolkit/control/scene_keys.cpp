/*
 * Turns this frame's input into scene changes or a request to quit, with sceneKeyPressed as the
 * one gate that open dialogs close.
 */
#include "toolkit/control/scene_keys.h"

#include "platform/services/device.h"
#include "platform/ui/input.h"
#include "toolkit/dialogs/dialog_controller.h"
#include "toolkit/utils/scene_loading.h"

namespace hm {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

bool sceneKeyPressed(KeyCode key) {
    if (isAnyDialogShowing()) return false;
    if (key == KeyCode::Escape) return input().backPressed;
    if (key == KeyCode::Backspace) return input().erased;
    // Matches the typed character exactly, so KeyCode{'n'} does not answer to a capital N.
    return input().typed.find(static_cast<char>(key)) != std::string::npos;
}

void FirstSceneController::onCreate() {
    instance = this;
    device().targetFrameRate = kFrameRate;
}

void FirstSceneController::onUpdate() {
    if (sceneKeyPressed(KeyCode::Escape)) device().requestQuit();
}

void GotoScene::LoadScene() {
    CUtils::LoadScene(sceneIndex, useScreenFader);
}

void GotoScene::onUpdate() {
    if (keyPressed()) LoadScene();
}

}  // namespace hm
