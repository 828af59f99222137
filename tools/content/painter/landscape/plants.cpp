/*
 * Draws one plant as filled vector shapes, in a space that the caller has already moved to the
 * root and scaled to the plant's height. drawPlant picks a recipe, and the recipes share parts:
 * limbs and crowns for the broad trees, a bent stalk for reeds, ears and flowers. Shapes gather on
 * the canvas's path until a fill paints them in one colour, so the order of fills decides what
 * lies on top. Colours arrive ready mixed, while the view supplies the random variation, so adding
 * or reordering draws from it changes the picture.
 */
#include "tools/content/painter/landscape/plants.h"

#include <algorithm>

namespace hm::content {
namespace {

// One plant being drawn.
struct Grower {
    // The references are borrowed from the caller, so a Grower must not outlive the drawPlant call
    // that makes it.
    View& view;
    Canvas& canvas;
    const PlantColours& colours;

    double wobble(double reach) { return view.between(-reach, reach); }

    // Tapers from full breadth to 0.65 at the knee and 0.3 at the tip. Breadth is measured
    // sideways only, which suits limbs that mostly climb. It only adds to the path; the caller
    // fills.
    void limb(Point from, Point to, double breadth) {
        const Point knee = mix(from, to, 0.5) + Point(wobble(0.03), 0), half(breadth / 2, 0);
        canvas.polygon({from - half, knee - half * 0.65, to - half * 0.3, to + half * 0.3, knee + half * 0.65,
                        from + half});
    }

    // Dabs of foliage within an ellipse: a dark mass, then lighter coats towards the sun.
    void crown(Point centre, Point radii, double dab, int dabs) {
        // This solid core shares the first coat's fill and closes the gaps that scattered dabs
        // would leave in the middle.
        canvas.ellipse(centre, radii * 0.8);
        for (const double coat : {0.0, 0.35, 0.7, 1.0}) {
            // Each coat shifts further towards the sun and upwards while shrinking, so the lower,
            // shaded rim of the dark mass stays visible. With 70 dabs the first coat lays 70 and
            // the last about 42.
            const Point middle = centre + Point(colours.sunward * 0.25, -0.36) * radii * coat;
            for (int i = 0; i < dabs * (1 - coat * 0.4); ++i) {
                // Steps of 2.4 radians are close to the golden angle, so the dabs don't line up in
                // spokes. The square root spreads them evenly by area instead of crowding the
                // centre.
                const double angle = i * 2.4, out = std::sqrt(view.between(0.15, 1)) * (1 - coat * 0.4);
                const double size = dab * view.between(0.6, 1.2) * (1 - coat * 0.4);
                canvas.ellipse(middle + Point(std::cos(angle), std::sin(angle)) * radii * out,
                               {size * 1.2, size});
            }
            canvas.fill(mix(colours.leaf, colours.highlight, coat));
        }
    }

    void pine() {
        constexpr int kTiers = 11;
        const double girth = view.between(0.17, 0.23);
        canvas.rectangle({-0.012, -0.3, 0.024, 0.34});
        canvas.fill(colours.stem);
        Outline whole, litHalf;
        // The sunward edge must come first, since the first edge is kept as the lit half.
        // Reversing after each side turns the first edge to run from foot to tip, so the second
        // carries on from the tip down and the outline closes.
        for (const double side : {colours.sunward, -colours.sunward}) {
            Outline edge{{0, -1}};
            for (int tier = 1; tier <= kTiers; ++tier) {
                const double down = double(tier) / kTiers,
                             reach = side * girth * (down + 0.06) * view.between(0.8, 1.15);
                // Each tier adds a bough's tip and then a notch at half its reach. In the edge,
                // odd indices are therefore tips and even ones are notches, with the treetop at 0.
                edge.push_back({reach, -1 + down * 1.03 + wobble(0.012)});
                edge.push_back({reach * 0.5, -1.012 + down * 1.03});
            }
            if (whole.empty()) litHalf = edge;
            whole.insert(whole.end(), edge.begin(), edge.end());
            std::ranges::reverse(whole);
        }
        canvas.polygon(whole);
        canvas.fill(colours.leaf);
        // Steps over the tips only, joining each to the notch above it and to a point near the
        // trunk, so every sunward bough gets its own highlight.
        for (size_t i = 1; i < litHalf.size(); i += 2)
            canvas.polygon({litHalf[i], litHalf[i - 1], {litHalf[i].x * 0.05, litHalf[i].y - 0.045}});
        canvas.fill(colours.highlight);
    }

    void cypress() {
        canvas.blade({0, 0.06}, {0, -0.18}, {wobble(0.02), -1}, 0.2);
        canvas.fill(colours.leaf);
        canvas.blade({0, -0.03}, {colours.sunward * 0.1, -0.25}, {0, -0.95}, 0.07);
        canvas.fill(colours.highlight, 0.7);
    }

    // A forked trunk under several crowns.
    void broadleaf(std::initializer_list<Point> crowns, Point radii, double dab, double trunk) {
        const Point fork{wobble(0.05), -0.26};
        limb({0, 0.03}, fork + Point(0, -0.14), trunk);
        // Branches start 0.06 below the fork while the trunk runs 0.14 above it, and the overlap
        // hides the joints.
        for (const Point centre : crowns) limb(fork + Point(0, 0.06), centre, trunk * 0.55);
        canvas.fill(colours.stem);
        for (const Point centre : crowns) crown(centre + Point{wobble(0.03), wobble(0.03)}, radii, dab, 70);
    }

    void birch() {
        limb({0, 0.03}, {wobble(0.03), -0.85}, 0.04);
        canvas.fill(colours.stem);
        crown({0, -0.76}, {0.11, 0.21}, 0.022, 90);
        crown({wobble(0.04), -0.5}, {0.17, 0.2}, 0.022, 120);
    }

    void palm() {
        const Point head{wobble(0.2), -0.76};
        canvas.blade({-head.x * 0.1, 0.3}, {-head.x * 0.1, -0.2}, head + Point(head.x * 0.1, -0.06), 0.045);
        canvas.fill(colours.stem);
        for (int frond = -5; frond <= 5; ++frond) {
            // The fan reaches about 1.95 radians either side of upright, which is past level, so
            // the outermost fronds point downwards.
            const double angle = frond * 0.39 + wobble(0.1);
            const Point out = Point(std::sin(angle), -std::cos(angle)) * 0.36;
            // The squared term makes a frond sag more the further it is from the head, by 0.16 at
            // its end.
            const auto rib = [&](double t) { return head + out * t + Point(0, 0.16 * t * t); };
            for (double t = 0.1; t < 1; t += 0.065) {
                const Point along = glm::normalize(rib(t + 0.05) - rib(t));
                for (const double side : {-1.0, 1.0}) {
                    // Leaflets are longest about halfway along the rib, where the sine peaks near
                    // t = 0.49, and shorten towards both ends.
                    const Point tip = rib(t) + (Point(-along.y, along.x) * side + along + Point(0, 0.5)) *
                                                   0.05 * std::sin(0.5 + t * 2.2);
                    canvas.blade(rib(t), mix(rib(t), tip, 0.3), tip, 0.014);
                }
            }
            canvas.blade(head, head + out * 0.5, rib(1), 0.012);
            // Alternate fronds take a lighter colour so that they stay distinct where they
            // overlap.
            canvas.fill(frond % 2 ? colours.leaf : mix(colours.leaf, colours.highlight, 0.6));
        }
    }

    void grass(Colour colour) {
        for (int i = 0; i < 5; ++i) {
            const double lean = wobble(0.45), tall = view.between(0.5, 1);
            canvas.blade({lean * 0.2, 0.1}, {lean * 0.25, -tall * 0.6}, {lean, -tall}, 0.04);
        }
        canvas.fill(colour);
    }

    // A bent stalk; returns its tip.
    Point stalk(Colour colour) {
        const Point tip{wobble(0.14), -0.9};
        canvas.blade({0, 0.3}, {0, -0.4}, tip + Point(0, -0.05), 0.02);
        // The leaf bends away from the side that the stalk leans to, by twice the lean.
        canvas.blade({0, 0}, {-tip.x * 0.5, -0.4}, {-tip.x * 2, -0.55}, 0.04);
        canvas.fill(colour);
        return tip;
    }

    void reed() {
        grass(colours.stem);
        const Point tip = stalk(colours.stem);
        canvas.ellipse(tip + Point(-tip.x * 0.15, 0.1), {0.022, 0.09}, tip.x * 1.6);
        canvas.fill(colours.leaf);
    }

    // Grains or florets in pairs up the end of a stalk.
    void ear(Colour stem, Point grain) {
        const Point tip = stalk(stem);
        for (int pair = 0; pair < 7; ++pair) {
            // Pairs go down from the tip and back towards the root's axis, following the stalk:
            // the last is 0.3 below the tip, with 0.55 of its lean.
            const Point at = tip + Point(-tip.x * 0.075, 0.05) * double(pair);
            for (const double side : {-1.0, 1.0}) {
                canvas.ellipse(at + Point(side * (0.012 + pair * 0.003), 0), grain, side * 0.55 + tip.x);
                // The fill sits inside the loop because the two sides differ in colour. Comparing
                // for equality works because both values are exactly -1 or 1.
                canvas.fill(side == colours.sunward ? colours.highlight : colours.leaf);
            }
        }
    }

    void flower() {
        const Point head = stalk(colours.stem);
        // Steps of 1.257 radians, a fifth of a turn, space the petals evenly; the 0.8 flattens the
        // ring as if the flower were tilted.
        for (int petal = 0; petal < 5; ++petal)
            canvas.circle(head + Point(std::sin(petal * 1.257), -0.8 * std::cos(petal * 1.257)) * 0.1, 0.078);
        canvas.fill(mix(colours.leaf, colours.highlight, view.between(0, 1)));
        canvas.circle(head, 0.048);
        canvas.fill(view.lit({1, 0.8, 0.25}, 0.9));
    }

    void rock() {
        const Point top{wobble(0.3), -view.between(0.7, 1)}, left{-0.7, -view.between(0.3, 0.6)},
            right{0.65, -view.between(0.4, 0.7)};
        canvas.polygon({{-0.95, 0.1}, left, top, right, {1, 0.1}, {0.1, 0.2}});
        canvas.fill(colours.leaf);
        // The lit face shares the summit and the sunward shoulder with the outline, so it follows
        // the rock's random shape.
        canvas.polygon({top,
                        colours.sunward > 0 ? right : left,
                        {colours.sunward * 0.9, 0.05},
                        {colours.sunward * 0.2, -0.3}});
        canvas.fill(colours.highlight);
    }
};

}  // namespace

void drawPlant(View& view, Plant plant, const PlantColours& colours) {
    Grower grow{view, view.canvas, colours};
    // There is no default, so a plant added to the enum without a case here draws nothing. Its
    // place in the enum matters too: paintPlanting gives a ground shadow only to plants listed
    // before Grass.
    switch (plant) {
        case Plant::Pine: return grow.pine();
        case Plant::Cypress: return grow.cypress();
        case Plant::Oak:
            return grow.broadleaf({{-0.1, -0.8}, {0.14, -0.76}, {-0.26, -0.56}, {0.27, -0.54}, {0, -0.58}},
                                  {0.19, 0.15}, 0.032, 0.09);
        case Plant::Olive:
            return grow.broadleaf({{0.02, -0.82}, {-0.33, -0.6}, {0.34, -0.62}}, {0.26, 0.14}, 0.028, 0.14);
        case Plant::Acacia:
            return grow.broadleaf({{0, -0.88}, {-0.4, -0.74}, {0.42, -0.78}}, {0.34, 0.055}, 0.03, 0.07);
        case Plant::Birch: return grow.birch();
        case Plant::Palm: return grow.palm();
        case Plant::Grass: return grow.grass(mix(colours.leaf, colours.highlight, view.between(0, 0.7)));
        case Plant::Reed: return grow.reed();
        case Plant::Wheat: return grow.ear(colours.leaf, {0.016, 0.04});
        case Plant::Spike: return grow.ear(colours.stem, {0.028, 0.03});
        case Plant::Flower: return grow.flower();
        case Plant::Rock: return grow.rock();
    }
}

}  // namespace hm::content
