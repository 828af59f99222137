// Behaviours that bob their object up and down around the place where it was created.
#pragma once

#include "platform/scene/node.h"

namespace hm::TLV::GameUtils {

class FloatingEffect : public Behaviour {
public:
    float amplitude;
    float speed = 1;      // radians a second
    float startTime = 0;  // radians

protected:
    explicit FloatingEffect(float amplitude) : amplitude(amplitude) {}

    void floatAround(Vec3 origin);
    Vec3 nextPosition();

private:
    float _originalY = 0;
    Vec3 _targetPos{0};
};

// In world units.
class FloatingEffect2D : public FloatingEffect {
public:
    FloatingEffect2D() : FloatingEffect(1) {}

    void onCreate() override { floatAround(node().position()); }
    void onLateUpdate() override { node().setPosition(nextPosition()); }
};

class FloatingEffect3D : public FloatingEffect2D {};

// In canvas units, from the object's anchors.
class FloatingEffectUI : public FloatingEffect {
public:
    FloatingEffectUI() : FloatingEffect(30) {}

    void onCreate() override { floatAround(lift(node().anchoredPosition)); }
    void onLateUpdate() override { node().anchoredPosition = Vec2(nextPosition()); }
};

}  // namespace hm::TLV::GameUtils
