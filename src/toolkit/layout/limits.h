// Behaviours that keep an object's position, or its rectangle's shape, within limits.
#pragma once

#include "toolkit/layout/design_camera.h"

namespace hm {

class LimitPosition : public Behaviour {
public:
    Vec2 minXAndY{0}, maxXAndY{0};  // world units

    void onLateUpdate() override;
};

// Gives its rectangle the screen's shape as far as the design range allows, shrinking it beyond that.
class LimitRectSize : public Behaviour, public DesignRange {
public:
    explicit LimitRectSize(DesignRange range = {}) : DesignRange(range) {}

    int matchWidthHeight = 0;  // 0 matches the width, anything else the height

    float aspect = 0, minAspect = 0, maxAspect = 0;
    bool matchWidth = true;
    float width = 0, height = 0;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace hm
