// A behaviour that draws, in its object's rectangle. Disabling it hides it and lets presses through.
#pragma once

#include "platform/scene/behaviour.h"

namespace hm {

class Painter;

class Graphic : public Behaviour {
public:
    Color color = kWhite;

    // Takes presses, so that nothing behind it gets them; they go to the nearest handler at or above it.
    bool blocksPointer = false;

    virtual void draw(Painter& painter) = 0;

    // False for one that cannot be skipped just because its rectangle is off the screen.
    virtual bool staysInRect() const { return true; }

    bool isGraphic() const final { return true; }
};

}  // namespace hm
