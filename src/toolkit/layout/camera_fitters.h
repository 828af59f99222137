// Behaviours that size and place objects by the UI camera. Without one they do nothing.
#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "toolkit/layout/design_camera.h"

namespace hm {

// Refreshes when it starts, after each scene load, and whenever the screen changes size.
class CameraFitter : public Behaviour {
public:
    void onStart() override { follow(); }
    void onSceneLoaded() override { follow(); }

protected:
    virtual void refresh(const CCamera& camera) = 0;

private:
    void follow();
};

// Gives its own rectangle the size of the design area, or of all that is seen.
class CanvasRefiner : public CameraFitter {
public:
    bool isFullScreen = false;

protected:
    void refresh(const CCamera& camera) override;
};

// The same for lists of rectangles.
class RefineCanvas : public CameraFitter {
public:
    std::vector<Ref<Node>> canvases, screensizeCanvases;

protected:
    void refresh(const CCamera& camera) override;
};

// Bars over what is seen beyond the design area. Each hangs outward from one of that area's edges, so it may
// be thicker than the gap it covers.
class Cover : public CameraFitter {
public:
    Ref<Node> left, right, above, below;

protected:
    void refresh(const CCamera& camera) override;
};

// Puts its object at margins, in world units, from the edges of the design area. Right wins over left, and
// bottom over top.
class MarginObject : public Behaviour {
public:
    bool isMarginLeft = false, isMarginRight = false, isMarginTop = false, isMarginBottom = false;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;

    void onStart() override;
};

}  // namespace hm
