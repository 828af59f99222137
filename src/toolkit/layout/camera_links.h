// Behaviours that tie a camera to a canvas, to another camera or to a picture.
#pragma once

#include "platform/scene/camera.h"

namespace hm {

// For a canvas that outlives scenes: it is always seen through the open scene's main camera.
class DDOLCameraUI : public Behaviour {
public:
    void SetCamera();

    void onStart() override { SetCamera(); }
    void onSceneLoaded() override { SetCamera(); }
};

// Keeps the camera on its object as large as another.
class CopyCamera : public Behaviour {
public:
    Ref<Camera> target;
    bool copySize = false;

    void onStart() override;
    void onUpdate() override;

private:
    Ref<Camera> cam;
};

// Sizes the main camera so that all of the sprite on its object is in view, filling the screen one way.
class CameraSizeManager_v : public Behaviour {
public:
    void onStart() override;
};

}  // namespace hm
