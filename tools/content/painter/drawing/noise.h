// The irregularity of natural things: smooth noise for hills and clouds, broken lines for rock.
#pragma once

#include "platform/core/random.h"
#include "tools/content/painter/drawing/canvas.h"

namespace hm::content {

// Values from 0 to 1 that change smoothly over a distance of about 1.
class Noise {
public:
    explicit Noise(Random& random) : seed_(uint32_t(random.next())) {}

    // Each further octave adds detail of half the size.
    double operator()(Point at, int octaves = 1) const;

private:
    double octave(Point at) const;

    uint32_t seed_;
};

// A line broken by midpoint displacement; `roughness` is the first push, as a share of its length.
Outline jaggedLine(Point from, Point to, double roughness, Random& random);

}  // namespace hm::content
