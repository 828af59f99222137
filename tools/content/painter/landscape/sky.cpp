// The sky and its lights, from the back to the front.

#include <algorithm>

#include "tools/content/painter/drawing/noise.h"
#include "tools/content/painter/landscape/view.h"

namespace hm::content {
namespace {

using enum SkyFeature;

// Where text is to go, the colours of the horizon are kept below it.
void paintAir(View& view) {
    const auto& sky = view.palette.sky;
    // The second colour is reached 0.45 of the way to the horizon, or lower if the quiet area is
    // deep: when that area ends at the horizon, it is 0.82. The places must keep ascending, so
    // calmAbove has to stay below about 1.17 times the horizon.
    const double upper = std::max(0.45, 0.82 * view.calmAbove / view.horizon);
    const std::array<double, 4> places{0, upper, mix(upper, 0.96, 0.6), 0.96};
    const auto straight = [&](double at) {
        Colour colour = sky[0];
        // A mix does nothing before its stretch begins and is complete once it ends, so chaining
        // all three gives the right colour at any height without finding the stretch first.
        for (int i = 1; i < 4; ++i)
            colour =
                mix(colour, sky[i], std::clamp((at - places[i - 1]) / (places[i] - places[i - 1]), 0.0, 1.0));
        return colour;
    };
    // Runs to the bottom of the canvas, not just to the horizon, so the rows below are filled with
    // the last colour.
    for (int y = 0; y < view.canvas.height(); ++y) {
        Colour sum{};  // Averaged, because the eye sees a line wherever a gradient turns a corner.
        for (int tap = -4; tap <= 4; ++tap) sum += straight(y / view.horizon + tap * 0.018);
        std::ranges::fill(view.canvas.row(y), pack(sum / 9.0));
    }
}

void paintStar(View& view, Point at, double brightness) {
    // Stars thin out towards the horizon: full strength down to 0.35 of the way, gone by 0.95.
    const double fade = 1 - glm::smoothstep(0.35, 0.95, at.y / view.horizon);
    const double scale = std::max(view.unit / 950, 0.55);
    view.canvas.circle(at, scale * (0.7 + 1.5 * brightness));
    view.canvas.fill(kWhite, fade * (0.3 + 0.65 * brightness));
    // Only the brightest stars get a cross of light, and none within the area kept for text.
    if (brightness < 0.9 || at.y < view.calmAbove) return;
    view.canvas.glow(at, Point(20, 2) * scale, kWhite, fade);
    view.canvas.glow(at, Point(2, 20) * scale, kWhite, fade);
}

void paintStars(View& view) {
    // The number follows the area of sky, so density is the same at any size: a sky 2 units wide
    // and 0.6 high gets 312.
    const int count = int(260 * view.width * view.horizon / (view.unit * view.unit));
    for (int i = 0; i < count; ++i) {
        const Point at{view.between(0, view.width), view.between(0, view.horizon)};
        // The fourth power makes most stars faint; a draw must reach about 0.974 to give the 0.9
        // that earns a cross.
        paintStar(view, at, std::pow(view.between(0, 1), 4));
    }
}

void paintGalaxy(View& view) {
    const Noise dust(view.random);
    // The band slants from 0.95 of the width at the top to 0.2 at the horizon. The haze and the
    // extra stars share this axis, so they stay together.
    const auto axis = [&](double y) { return view.columnAt(mix(0.95, 0.2, y / view.horizon)); };
    view.canvas.wash({0, 0, view.width, view.horizon}, 4, [&](Point at) {
        const double off = (at.x - axis(at.y)) / (view.unit * 0.24);
        const double cloud = dust(at / (view.unit * 0.13), 5);
        // A dark lane runs along the band and keeps a quarter of the light at its centre. The
        // noise shifts it sideways, so it meanders.
        const double rift = 1 - 0.75 * std::exp(-std::pow(off * 4 + (cloud - 0.5) * 7, 2));
        const Colour colour = mix(Colour(0.5, 0.5, 1), Colour(1, 0.8, 0.88), std::exp(-off * off * 2));
        return glm::dvec4(colour, 0.5 * std::exp(-off * off) * cloud * rift);
    });
    for (int i = 0; i < 900; ++i) {
        const double y = view.between(0, view.horizon);
        // Multiplying two draws crowds the stars towards the axis, with none further than 0.35
        // units away.
        const double off = view.between(-1, 1) * view.between(0, 0.35);
        paintStar(view, {axis(y) + off * view.unit, y}, view.between(0, 0.2));
    }
}

void paintAurora(View& view) {
    const Noise fold(view.random);
    const double strength = view.calmAbove > view.height * 0.4 ? 0.42 : 0.75;
    for (const double hem : {0.55, 0.8}) {
        view.canvas.wash({0, 0, view.width, view.horizon}, 3, [&](Point at) {
            const double x = at.x / view.unit;
            // The hem's height depends only on the column, so the lower edge waves across the sky.
            // Adding a multiple of the hem to the noise position (22 and 32 here) gives the two
            // curtains different folds.
            const double edge =
                view.horizon * (hem + 0.3 * (fold({x * 2.2, hem * 40}, 2) - 0.5) + 0.12 * (0.5 - x));
            const double above = (edge - at.y) / view.unit;
            const double streak = fold({x * 26 + above * 5, hem * 90}, 2);
            // Light starts sharply at the hem and dies away upwards. A strong streak fades more
            // slowly, at a rate of 4 per unit for a streak of 1 against 9 for 0, which makes tall
            // rays.
            const double curtain =
                glm::smoothstep(-0.03, 0.03, above) * std::exp(-std::abs(above) * (9 - 5 * streak));
            const Colour colour =
                mix(Colour(0.3, 1, 0.7), Colour(0.6, 0.4, 1), glm::smoothstep(0.05, 0.35, above));
            return glm::dvec4(colour, curtain * strength * hem * (0.9 + 0.6 * streak));
        });
    }
}

void paintRays(View& view) {
    const Noise beams(view.random);
    view.canvas.wash({0, 0, view.width, view.rowAt(0.2)}, 3, [&](Point at) {
        const Point away = at - view.sun;
        // The noise is read by direction alone, so brightness holds along each line from the sun
        // and forms beams. The angle is 0 straight up, which puts its jump from one end of the
        // range to the other straight below the sun.
        const double beam = glm::smoothstep(0.35, 0.75, beams({std::atan2(away.x, -away.y) * 6.5, 0}, 2));
        return glm::dvec4(mix(view.palette.light, kWhite, 0.4),
                          0.42 * beam * std::exp(-glm::length(away) / (view.unit * 0.42)));
    });
}

void paintRainbow(View& view) {
    const Point centre{view.width / 2, view.horizon + view.unit * 0.08};
    // The smaller limit wins, so the top of the bow stays out of the text area and the uppermost
    // tenth of the picture.
    const double radius = std::min(view.width * 0.56, centre.y - std::max(view.calmAbove, view.height * 0.1));
    view.canvas.rings(centre, radius,
                      {{0.6, kWhite, 0},
                       {0.8, kWhite, 0.16},
                       {0.825, {0.62, 0.42, 0.9}, 0.5},
                       {0.855, {0.3, 0.6, 0.95}, 0.6},
                       {0.885, {0.4, 0.85, 0.5}, 0.62},
                       {0.915, {1, 0.92, 0.35}, 0.7},
                       {0.945, {1, 0.62, 0.28}, 0.7},
                       {0.975, {0.98, 0.35, 0.38}, 0.6},
                       {1, {0.98, 0.35, 0.38}, 0}});
    // The disc is filled with the rings set just above, whose stops are shares of this same
    // radius.
    view.canvas.circle(centre, radius);
    view.canvas.fill();
}

void paintBirds(View& view) {
    // Birds fly on the far side of the middle from the sun, and at least 0.05 units below the text
    // area before each one's scatter.
    const Point flock{view.sun.x - view.sunward(view.width / 2) * view.width * 0.34,
                      std::max(view.horizon - view.unit * 0.33, view.calmAbove + view.unit * 0.05)};
    for (int bird = 0; bird < 6; ++bird) {
        const Point body = flock + Point{bird * 0.042 - 0.1, view.between(-0.04, 0.04)} * view.unit;
        const double wing = view.unit * view.between(0.012, 0.021), beat = view.between(0.1, 0.7);
        for (const double side : {-wing, wing})
            view.canvas.blade(body, body + Point(side * 0.4, -wing * 0.7), body + Point(side, -wing * beat),
                              wing * 0.22);
    }
    view.canvas.fill(view.shade(0.75), 0.8);
}

}  // namespace

void paintSky(Canvas& canvas, const Landscape& landscape) {
    View view(canvas, landscape);
    paintAir(view);
    if (view.has(Galaxy)) paintGalaxy(view);
    if (view.has(Stars)) paintStars(view);
    if (view.has(Aurora)) paintAurora(view);
    if (view.has(Rays)) paintRays(view);
    // Clouds must follow the stars, aurora and rays to cover them, and come before the rainbow and
    // glow, which shine over them.
    paintClouds(view);
    if (view.has(Rainbow)) paintRainbow(view);
    // The glow is painted even when no sun is listed, only weaker, and is flattened when much of
    // the height is kept for text.
    canvas.glow(view.sun, Point(0.95, view.calmAbove > view.height * 0.4 ? 0.3 : 0.55) * view.unit,
                view.palette.light, view.has(Sun) ? 0.7 : 0.3);
    if (view.has(Birds)) paintBirds(view);
}

void paintSunOrMoon(Canvas& canvas, const Landscape& landscape) {
    View view(canvas, landscape);
    const Colour light = view.palette.light, disc = mix(light, kWhite, 0.75);
    const double radius = view.unit * view.between(0.05, 0.066);
    const bool sun = view.has(Sun);
    if (view.has(Crescent)) {
        const SavedState saved(canvas);
        // With the even-odd rule the whole canvas less the small circle becomes the clip, so the
        // disc loses a bite at its upper left and the lit edge lies at the lower right.
        cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);
        canvas.rectangle(canvas.bounds());
        canvas.circle(view.sun + Point(-0.42, -0.26) * radius, radius * 0.9);
        cairo_clip(canvas);
        canvas.circle(view.sun, radius);
        canvas.fill(disc);
    }
    // A crescent alone ends here, without the glow and the full disc that would cover its bite.
    if (!sun && !view.has(Moon)) return;
    canvas.glow(view.sun, Point(radius * 3.2), disc, 0.8);
    canvas.circle(view.sun, radius);
    canvas.fill(disc);
    if (sun) return;
    // Each entry is an offset and a size in shares of the radius. The furthest reaches about 0.72
    // from the centre, so the patches stay within the disc.
    for (const glm::dvec3 sea :
         {glm::dvec3{-0.35, -0.3, 0.26}, {0.3, 0.1, 0.2}, {-0.15, 0.48, 0.15}, {0.25, -0.5, 0.11}})
        canvas.circle(view.sun + Point(sea) * radius, sea.z * radius);
    canvas.fill(view.palette.sky[2], 0.16);
}

}  // namespace hm::content
