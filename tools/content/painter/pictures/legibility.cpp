/*
 * Lays just enough of a veil over the top of a picture for text to be readable on it. The patches
 * there are measured one after another against one shared strength, which only rises, and the veil
 * is then painted once.
 */
#include "tools/content/painter/pictures/legibility.h"

#include <stdexcept>

namespace hm::content {
namespace {

// A little above the 4.5 that is promised, to allow for compression.
constexpr double kContrast = 4.7;
// Patches are averaged, so that a star does not count as a bright background.
constexpr int kPatch = 12;
// The step by which the veil is strengthened, so the result may be up to this much thicker than
// needed.
constexpr double kThinnest = 0.02;
constexpr double kFade = 0.13;

Colour patchColour(const Canvas& canvas, int left, int top) {
    Colour sum{};
    for (int y = top; y < top + kPatch; ++y)
        for (const uint32_t pixel : canvas.row(y).subspan(left, kPatch)) sum += unpack(pixel);
    return sum / double(kPatch * kPatch);
}

}  // namespace

void veilForText(Canvas& canvas, double share, Colour text, Colour veil) {
    const double bottom = share * canvas.height();
    double alpha = 0;
    for (int top = 0; top < bottom; top += kPatch) {
        for (int left = 0; left + kPatch <= canvas.width(); left += kPatch) {
            const Colour patch = patchColour(canvas, left, top);
            while (contrast(mix(patch, veil, alpha), text) < kContrast) {
                alpha += kThinnest;
                if (alpha > 1) throw std::runtime_error("its sky is neither light nor dark enough for text");
            }
        }
    }
    // Every patch had enough contrast already, so the picture is left untouched.
    if (alpha == 0) return;

    std::vector<Stop> stops;
    // Nine stops imitate a smooth curve, from full strength at the end of the text area to nothing
    // 0.13 of the height below; halfway, half is left.
    for (int step = 0; step <= 8; ++step)
        stops.push_back({step / 8.0, veil, alpha * (1 - glm::smoothstep(0.0, 8.0, double(step)))});
    const double end = bottom + kFade * canvas.height();
    canvas.gradient({0, bottom}, {0, end}, stops);
    canvas.rectangle({0, 0, double(canvas.width()), end});
    canvas.fill();
}

}  // namespace hm::content
