#include "toolkit/widgets/floating_effects.h"

#include "platform/scene/clock.h"

namespace hm::TLV::GameUtils {

void FloatingEffect::floatAround(Vec3 origin) {
    _targetPos = origin;
    _originalY = origin.y;
}

// The amplitude is part of the phase, so that things of different sizes do not bob in step.
Vec3 FloatingEffect::nextPosition() {
    const double phase = startTime + amplitude + speed * frameClock().time;
    _targetPos.y = _originalY + amplitude * static_cast<float>(std::sin(phase));
    return _targetPos;
}

}  // namespace hm::TLV::GameUtils
