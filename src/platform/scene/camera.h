// An orthographic camera: it shows the world around its object's position.
#pragma once

#include "platform/scene/behaviour.h"

namespace hm {

class Camera : public Behaviour {
public:
    // The active scene's camera, on the object "Main Camera".
    static Camera& main();
    static Camera& createMain();

    // Half the height of the view, in world units.
    float orthographicSize() const;
    void setOrthographicSize(float size);

    // Instead of a fixed size: whatever shows all of `area` on a screen of any shape.
    void keepInView(Vec2 area) { area_ = area; }

    // Set for a camera that is only ever captured: its picture's size in pixels.
    void renderOffScreen(Vec2 pixels) { offScreen_ = pixels; }
    bool isOffScreen() const { return offScreen_.x > 0; }

    Vec2 pixelSize() const;

    // Pixels count from the top left.
    Affine worldToPixels() const;
    Vec2 toScreen(Vec2 world) const { return worldToPixels()(world); }
    Vec2 toWorld(Vec2 pixel) const { return worldToPixels().inverse()(pixel); }

    Color background = kBlack;

private:
    Vec2 area_{7.2f, 12.8f};
    Vec2 offScreen_{0};
};

}  // namespace hm
