// Fits the camera on its object to the screen, for a layout designed for a range of shapes, and publishes the
// sizes that result. Design sizes are in canvas units; an aspect is the long side over the short one.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/camera.h"
#include "platform/scene/signal.h"

namespace hm {

struct DesignRange {
    bool landscape = false;
    float minWidth = 720, minHeight = 1280, maxWidth = 720, maxHeight = 1680;

    // Height over width for a portrait layout, width over height for a landscape one.
    float screenAspect() const;
};

class CCamera : public Behaviour, public DesignRange {
public:
    // Canvas units across a whole side, for each world unit of its half.
    static constexpr float kUnitsPerHalfExtent = 200;

    explicit CCamera(DesignRange range = {}) : DesignRange(range) {}

    float virtualWidth = 0, virtualHeight = 0;  // all that is seen, in canvas units
    int screenWidth = 0, screenHeight = 0;
    float aspect = 0;
    Ref<Camera> cam;
    bool matchWidth = false;
    float width = 0, height = 0;  // half the design area that stays in view, in world units
    float minAspect = 0, maxAspect = 0;
    Signal<> onScreenSizeChanged;

    float GetWidth() const { return width; }
    float GetHeight() const { return height; }

    // Both in canvas units.
    Vec2 designSize() const { return Vec2(width, height) * kUnitsPerHalfExtent; }
    Vec2 virtualSize() const { return {virtualWidth, virtualHeight}; }

    // Set `width`, `height` and the camera's size from `aspect`.
    void SetUpForPortrait();
    void SetUpForLandscape();

    void onCreate() override;
    void onUpdate() override;

private:
    void fit();
    void fitDesignArea(float heightOverWidth);
};

// The one that the fitters follow.
class UICamera : public CCamera {
public:
    using CCamera::CCamera;

    static inline Ref<UICamera>& instance = processState<Ref<UICamera>>();

    void onCreate() override;
};

}  // namespace hm
