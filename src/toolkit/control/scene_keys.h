// Keys that leave a scene. None of them acts while a dialog is open.
#pragma once

#include <string>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"

namespace hm {

// Any key that types a plain character is that character: KeyCode{'n'}. Escape is the device's back key.
enum class KeyCode : char { None = 0, Backspace = '\b', Escape = '\x1b', Space = ' ' };

// Whether the key went down in this frame, with no dialog open.
bool sceneKeyPressed(KeyCode key);

// For a game's first scene, where the back key quits.
class FirstSceneController : public Behaviour {
public:
    static inline Ref<FirstSceneController>& instance = processState<Ref<FirstSceneController>>();

    void onCreate() override;
    void onUpdate() override;
};

// Where a button or a key leads, and how.
struct SceneLink {
    std::string sceneIndex;  // the scene's name
    bool useScreenFader = false;
    bool useKeyCode = false;
    KeyCode keyCode = KeyCode::None;

    bool keyPressed() const { return useKeyCode && sceneKeyPressed(keyCode); }
};

class GotoScene : public Behaviour, public SceneLink {
public:
    virtual void LoadScene();

    void onUpdate() override;
};

}  // namespace hm
