// A particle effect, in its object's local units: a steady drift within the object's rectangle, a burst
// from it, or both. It plays whenever its object is shown.
#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/ui/graphic.h"

namespace hm {

struct Range {
    float least = 0, most = 0;
};

struct ParticleStyle {
    enum class Shape { Glow, Dot, Petal, Star };

    Shape shape = Shape::Glow;
    std::vector<Color> colors{kWhite};
    float perSecond = 0;  // a steady effect is already in full flow when it appears
    int burst = 0;
    Range life{1, 1};  // seconds
    Range size{10, 10};
    Range speed;
    Range direction{0, 360};  // degrees
    Range spin;               // degrees a second
    Vec2 gravity{0};
    float drag = 0;     // the share of its speed that a particle loses in a second
    float sway = 0;     // how far it wanders from side to side
    float twinkle = 0;  // how deeply it flickers, 0 to 1
    bool playsWhenShown = true;
};

class Particles : public Graphic {
public:
    explicit Particles(ParticleStyle style) : style(std::move(style)) {}

    void play();
    void stop() { flowing_ = false; }
    int count() const { return static_cast<int>(particles_.size()); }

    ParticleStyle style;

    void onEnable() override;
    void onDisable() override { particles_.clear(); }
    void onUpdate() override;
    void draw(Painter& painter) override;
    bool staysInRect() const override { return false; }

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float size, angle, spin, phase, life, age = 0;
    };

    void emit();
    void advance(float seconds);

    // Its own source, so that how long an effect has run never changes the game's draws.
    Random random_{rng().next()};
    std::vector<Particle> particles_;
    float owed_ = 0;
    bool flowing_ = false;
};

}  // namespace hm
