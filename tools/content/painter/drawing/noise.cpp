/*
 * Makes repeatable smooth noise by hashing grid corners with a seed, and rough lines by displacing
 * midpoints at random. The noise stores no table: the same seed and point always give the same
 * value, and the call operator sums octaves of it.
 */
#include "tools/content/painter/drawing/noise.h"

namespace hm::content {

double Noise::octave(Point at) const {
    const Point cell = glm::floor(at);
    const Point within = glm::smoothstep(Point(0), Point(1), at - cell);
    const auto corner = [&](int right, int down) {
        // Neighbouring cells hash a shared corner to the same value, so the noise has no jumps at
        // cell edges.
        uint32_t bits =
            uint32_t(int(cell.x) + right) * 0x9e3779b1u + uint32_t(int(cell.y) + down) * 0x85ebca77u;
        bits = (bits ^ seed_ ^ (bits >> 15)) * 0x2c1b3c6du;
        bits = (bits ^ (bits >> 13)) * 0x297a2d39u;
        return (bits >> 8) / double(1 << 24);
    };
    return mix(mix(corner(0, 0), corner(1, 0), within.x), mix(corner(0, 1), corner(1, 1), within.x),
               within.y);
}

double Noise::operator()(Point at, int octaves) const {
    double sum = 0, total = 0, weight = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * octave(at);
        total += weight;
        weight /= 2;
        at = at * 2.03 + 17.3;  // Off the lattice, so that the octaves' seams never line up.
    }
    // Dividing by the weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75. At least
    // one octave is needed.
    return sum / total;
}

Outline jaggedLine(Point from, Point to, double roughness, Random& random) {
    constexpr int kHalvings = 5;
    Outline line{from, to};
    for (int pass = 0; pass < kHalvings; ++pass) {
        Outline finer{from};
        for (size_t i = 1; i < line.size(); ++i) {
            const Point span = line[i] - line[i - 1];
            const double push = roughness * random.real(-1, 1);
            // The push scales with the segment, so it shrinks as the pieces do. Five passes turn 2
            // points into 33, and both ends stay put.
            finer.push_back(line[i - 1] + span / 2.0 + Point(-span.y, span.x) * push);
            finer.push_back(line[i]);
        }
        line = std::move(finer);
    }
    return line;
}

}  // namespace hm::content
