// Dims the screen, with the image on its own object, for as long as any dialog is open.
#pragma once

#include <functional>

#include "platform/ui/image.h"

namespace hm {

class DialogOverlay : public Behaviour {
public:
    // Work for a higher floor to begin when the overlay starts, with the overlay as its owner.
    using StartHook = std::function<void(Behaviour& owner)>;

    explicit DialogOverlay(StartHook onStarted = nullptr) : onStarted_(std::move(onStarted)) {}

    Ref<Image> overlay;

    void onCreate() override;
    void onStart() override;
    void onSceneLoaded() override { overlay->setEnabled(false); }

private:
    void onDialogsOpened();
    void onDialogsClosed();

    StartHook onStarted_;
    int64_t closedInFrame_ = -1;
};

}  // namespace hm
