// A canvas keeps its object, a root, over the whole of a camera's view, and so gives everything below it
// units of its own: the reference resolution always fits, and a screen of another shape adds room.
#pragma once

#include "platform/scene/camera.h"

namespace hm {

class Canvas : public Behaviour {
public:
    explicit Canvas(Vec2 reference, int sortingOrder = 0)
        : reference_(reference), sortingOrder_(sortingOrder) {}

    // Without one, the active scene's main camera.
    void setCamera(Camera* camera);
    Camera& camera() const { return camera_ ? *camera_ : Camera::main(); }

    int order() const override { return -1000; }
    void onAttach() override;
    void onEnable() override { fit(); }
    void onLateUpdate() override { fit(); }
    void onScreenResized() override { fit(); }
    void onActiveSceneChanged() override { fit(); }

private:
    void fit();

    Vec2 reference_;
    int sortingOrder_;
    Ref<Camera> camera_;
};

// The camera through which an object is seen.
Camera& cameraOf(const Node& node);

// Where an object is, in pixels from the top left of the screen.
Rect screenBounds(const Node& node);

// A pixel of the screen in an object's local units.
Vec2 screenToLocal(const Node& node, Vec2 pixel);

}  // namespace hm
