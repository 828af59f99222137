// What a landscape is made from: a palette (the hour and the weather), a land (layers from far to near) and
// a seed. content/pictures/README.md explains each field to whoever writes them.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <variant>

#include "tools/content/painter/drawing/motif.h"

namespace hm::content {

enum class SkyFeature {
    Sun,
    Moon,
    Crescent,
    Stars,
    Galaxy,
    Aurora,
    Rays,
    Wisps,
    Puffs,
    Bank,
    Rainbow,
    Birds
};

struct Palette {
    std::array<Colour, 4> sky;   // From overhead to the horizon.
    std::array<Colour, 3> land;  // Far, middle and near.
    Colour light;                // The glow of the sun or moon.
    Colour cloud;
    Colour ambient;  // What white looks like at this hour.
    std::set<SkyFeature> features;
};

enum class Shape { Peaks, Ridge, Hills, Dunes, Mesas, Billows, Water, River, Road, Falls, Mist };
enum class Lean { Level, Left, Right, Valley, Dome };
enum class Plant { Pine, Cypress, Oak, Olive, Birch, Palm, Acacia, Grass, Reed, Wheat, Flower, Spike, Rock };

// Lengths are in units of the landscape's size; `y` runs from 0 at the horizon to 1 at the bottom edge.
struct Terrain {
    Shape shape;
    double y = 0;
    double rise = 0;
    double span = 0;   // The breadth of one hill, peak or dune.
    double depth = 0;  // For colour: 0 is far and hazy, 1 is near and dark.
    Lean lean = Lean::Level;
    double slope = 0;
    double snow = 0;
    bool afloat = false;  // Ends at the waterline and is mirrored there.
    bool surf = false;
    std::optional<Colour> tint;
    std::optional<Colour> rows;
};

// Plants and landmarks stand on the terrain before them.
struct Planting {
    Plant plant;
    int count = 0;
    double size = 0;
    double spread = 0;    // How far down the slope they are scattered.
    double clearing = 0;  // The share of the width, in the middle, that is left open.
    std::optional<Colour> tint;
};

struct Landmark {
    Motif motif;
    double x = 0;
    double size = 0;
    double drop = 0;  // How far below the crest it stands.
};

using Layer = std::variant<Terrain, Planting, Landmark>;

struct Landscape {
    Palette palette;
    std::vector<Layer> land;
    uint64_t seed = 0;
    double horizon = 0;        // As a share of the height.
    std::optional<Point> sun;  // As shares of the width and the height; by default low and off centre.
    double calmAbove = 0;      // The share of the height that is kept quiet for text.
    bool mirrored = false;
};

// In this order. The disc of the sun or moon comes apart from the sky so that a veil can go between them.
void paintSky(Canvas& canvas, const Landscape& landscape);
void paintSunOrMoon(Canvas& canvas, const Landscape& landscape);
void paintLand(Canvas& canvas, const Landscape& landscape);

}  // namespace hm::content
