// Every move between screens: a cover fades over the screen, the scene changes behind it, and it fades away.
// The cover takes all presses meanwhile, and opens again however the scene came to change.
#pragma once

#include "platform/core/process_state.h"
#include "platform/motion/animator.h"
#include "platform/scene/node.h"
#include "services/scene_index.h"

namespace hm {

class TransitionManager : public Behaviour {
public:
    static inline Ref<TransitionManager>& instance = processState<Ref<TransitionManager>>();

    // The object "transation", with its cover and its animator.
    static TransitionManager& create();

    // Returns at once. Of several requests during one closing, the last is loaded.
    void LoadNextScene(int index);

    // The end of the closing animation.
    void TransitionComplete();

    void OpenTransition();
    void CloseTransition();

    // From a request until the new screen is in full view.
    bool isCovering() const { return cover_->isActive(); }

    Ref<Animator> animator;
    int levelIndex = 0;
    bool showTransition = false;  // fade in after a direct load too
    bool transitionActive = false;

    void onCreate() override;
    void onActiveSceneChanged() override;

private:
    void showCover(float opacity);

    Ref<Node> cover_;
};

// TransitionManager::LoadNextScene, or a plain load where there is no manager.
void goToScene(int index);

}  // namespace hm
