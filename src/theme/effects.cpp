/*
 * Describes particle effects as plain style values and attaches them to new nodes. Two helpers
 * hold what the falling kinds and the floating kinds have in common, and styleOf fills in colours,
 * rate and size for each kind. ambience picks a style by kind and spreads it over the parent,
 * while starBurst has a single fixed style on a small node of its own.
 */
#include "theme/effects.h"

#include "theme/palette.h"

namespace hm::theme {
namespace {

using Shape = ParticleStyle::Shape;

// Directions are in degrees, with 270 straight down, so 245 to 275 leans mostly to the left. Lives
// average 9 seconds, so petals at 2.2 a second keep about 20 in the air, and snow at 6 about 54.
ParticleStyle falling(Shape shape, std::vector<Color> colors, float perSecond, Range size) {
    return {.shape = shape,
            .colors = std::move(colors),
            .perSecond = perSecond,
            .life = {7, 11},
            .size = size,
            .speed = {28, 60},
            .direction = {245, 275},
            .spin = {-60, 60},
            .sway = 26};
}

// Much slower than falling, at 6 to 22 against 28 to 60. The direction is left to the caller:
// motes rise within 20 degrees of straight up, and fireflies wander any way.
ParticleStyle floating(std::vector<Color> colors, float perSecond, Range size, Range direction,
                       float twinkle) {
    return {.colors = std::move(colors),
            .perSecond = perSecond,
            .life = {5, 9},
            .size = size,
            .speed = {6, 22},
            .direction = direction,
            .sway = 18,
            .twinkle = twinkle};
}

ParticleStyle styleOf(Ambience kind) {
    switch (kind) {
        case Ambience::Petals:
            return falling(Shape::Petal, {Color::hex(0xffd3dc, 0.85f), Color::hex(0xfff0f0, 0.8f)}, 2.2f,
                           {16, 26});
        case Ambience::Snow:
            return falling(Shape::Dot, {kWhite.withAlpha(0.7f), kWhite.withAlpha(0.4f)}, 6, {4, 9});
        case Ambience::Leaves:
            return falling(Shape::Petal, {Color::hex(0xe8a040, 0.85f), Color::hex(0xc96a3a, 0.8f)}, 1.6f,
                           {20, 32});
        case Ambience::Motes: return floating({Color::hex(0xfff3d6, 0.55f)}, 4, {14, 34}, {70, 110}, 0.4f);
        // Fireflies use the return below the switch, and so would a new kind that is given no case
        // here.
        case Ambience::Fireflies: break;
    }
    return floating({Color::hex(0xffe98a), Color::hex(0xe4ff9e)}, 2.6f, {20, 36}, {0, 360}, 0.95f);
}

}  // namespace

Particles& ambience(Node& parent, Ambience kind) {
    // Indexed by the enum's value, so the names must keep the order of its declaration, which
    // differs from that of the switch above.
    constexpr std::array kNames{"Petals", "Snow", "Motes", "Fireflies", "Leaves"};
    Node& node = parent.addChild(kNames[static_cast<int>(kind)]).fill();

    // Fireflies keep to the ground.
    if (kind == Ambience::Fireflies) node.anchorMax.y = 0.55f;
    return node.add<Particles>(styleOf(kind));
}

Particles& starBurst(Node& parent, std::string name) {
    // Stars start within a strip of 160 by 30 at the parent's centre and fly out from there.
    Node& node = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, {160, 30}).setActive(false);
    node.sortingOrder = layer::kEffects;
    return node.add<Particles>(ParticleStyle{.shape = Shape::Star,
                                             .colors = {kGold, kGold, kPaper, Color::hex(0xffdd8a)},
                                             .burst = 36,
                                             .life = {0.8f, 1.5f},
                                             .size = {14, 36},
                                             .speed = {260, 820},
                                             .spin = {-200, 200},
                                             .gravity = {0, -300},
                                             .drag = 2.8f});
}

}  // namespace hm::theme
