/*
 * Simulates and draws short-lived particles. play() starts the steady flow and adds a burst;
 * advance() then emits what is due, moves the particles and drops those past their life, and
 * draw() derives fading, flicker and sway from each one's age without changing it.
 */
#include "platform/motion/particles.h"

#include "platform/render/painter.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"

namespace hm {
namespace {

void drawShape(Painter& painter, ParticleStyle::Shape shape, Vec2 at, float radius, float angle,
               Color color) {
    // Turns corner positions on a unit circle into a polygon rotated by `angle`. `points` holds
    // 10, so `corners` must not exceed that.
    const auto outline = [&](int corners, auto pointAt) {
        const Vec2 along = unitAt(angle) * radius, across{-along.y, along.x};
        std::array<Vec2, 10> points;
        for (int i = 0; i < corners; ++i) {
            const Vec2 point = pointAt(i, unitAt(360.f * i / corners));
            points[i] = at + along * point.x + across * point.y;
        }
        painter.polygon(std::span(points).first(corners), color);
    };
    switch (shape) {
        case ParticleStyle::Shape::Glow: return painter.glow(at, radius, color);
        case ParticleStyle::Shape::Dot: return painter.circle(at, radius, color);
        case ParticleStyle::Shape::Petal:
            // The height factor is 0.55 in the middle, 0.35 towards the front tip and 0.15 towards
            // the back, which tapers the petal.
            return outline(
                10, [](int, Vec2 p) { return Vec2(p.x, p.y * (0.55f - 0.3f * p.x * p.x + 0.1f * p.x)); });
        case ParticleStyle::Shape::Star:
            // Odd corners are drawn in to 0.48, which leaves five tips.
            return outline(10, [](int i, Vec2 p) { return i % 2 ? p * 0.48f : p; });
    }
}

}  // namespace

void Particles::onEnable() {
    if (style.playsWhenShown) play();
}

void Particles::play() {
    const bool wasFlowing = std::exchange(flowing_, true);
    constexpr float kWarmUpStep = 0.25f;
    // Runs the flow for one longest lifetime up front: a life of 3 takes 12 steps. The burst comes
    // afterwards, so it is not aged by this.
    if (!wasFlowing && style.perSecond > 0)
        for (float time = 0; time < style.life.most; time += kWarmUpStep) advance(kWarmUpStep);
    for (int i = 0; i < style.burst; ++i) emit();
}

void Particles::emit() {
    const auto within = [this](Range range) { return random_.real(range.least, range.most); };
    const Rect area = node().rect();
    const Vec2 position{within({area.min.x, area.max.x}), within({area.min.y, area.max.y})};
    const Vec2 heading = unitAt(within(style.direction));
    particles_.push_back({position, heading * within(style.speed), random_.pick(style.colors),
                          within(style.size), within({0, 360}), within(style.spin), within({0, 2 * kPi}),
                          within(style.life)});
}

void Particles::onUpdate() {
    advance(frameClock().delta);
}

void Particles::advance(float seconds) {
    // `owed_` carries fractions over: 30 a second at 60 frames a second owes 0.5 a frame, so one
    // appears every other frame.
    if (flowing_)
        for (owed_ += style.perSecond * seconds; owed_ >= 1; --owed_) emit();
    // An exponential gives the same loss over one long frame as over several short ones.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + style.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::draw(Painter& painter) {
    const float fadeIn = style.perSecond > 0 ? 0.2f : 0.03f, fadeOut = 0.35f;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float flicker =
            1 - style.twinkle * (0.5f + 0.5f * std::sin(3 * (particle.phase + particle.age)));
        // Opacity ramps up, holds at 1 and ramps down: with a steady flow, t = 0.1 gives 0.5, and
        // so does t = 0.825.
        const float alpha = std::min({1.f, t / fadeIn, (1 - t) / fadeOut}) * flicker * color.a;
        const Vec2 wander{style.sway * std::sin(particle.phase + particle.age), 0};
        drawShape(painter, style.shape, particle.position + wander, particle.size / 2,
                  particle.angle + particle.spin * particle.age, particle.color.faded(alpha));
    }
}

}  // namespace hm
