/*
 * Keeps the synthesiser's instruments in one constant table and finds them by exact name. Each
 * entry gives its partials as ratio, level and life; where life is left out, as in the strings,
 * the partial does not die away by itself. Noise uses the same three values, and an instrument
 * such as the brush may have noise alone. Fields left unnamed take the defaults of the struct, and
 * those named must follow its order of declaration.
 */
#include "tools/content/sound/instruments.h"

#include <algorithm>

namespace hm::content {

// The table is built on the first call and shared by later ones. Beating speeds up with pitch: the
// bell's ratios 1 and 1.002 lie about 0.52 hertz apart at middle C, one swell in roughly two
// seconds, and twice as fast an octave higher.
const Instrument* findInstrument(std::string_view name) {
    // Two partials a hair apart beat slowly against each other, which keeps a long note alive.
    // clang-format off
    static const std::vector<Instrument> instruments = {
        {.name = "bell", .attack = 0.003f, .release = 1.2f,
         .partials = {{1, 0.75f, 6}, {1.002f, 0.25f, 5}, {2, 0.3f, 3.5f}, {3.01f, 0.14f, 2},
                      {4.17f, 0.07f, 0.9f}, {5.43f, 0.04f, 0.5f}}},
        {.name = "musicbox", .attack = 0.002f, .release = 0.9f,
         .partials = {{1, 1, 4.5f}, {2, 0.1f, 2}, {4, 0.12f, 0.9f}, {6.27f, 0.06f, 0.3f}},
         .roll = 0.02f},
        {.name = "harp", .attack = 0.004f, .release = 0.6f,
         .partials = {{1, 0.8f, 4.5f}, {2, 0.45f, 2.8f}, {3, 0.24f, 1.7f}, {4.002f, 0.11f, 1.1f},
                      {5.005f, 0.06f, 0.7f}, {6.01f, 0.04f, 0.45f}, {8.02f, 0.02f, 0.25f}},
         .roll = 0.035f},
        {.name = "piano", .attack = 0.006f, .release = 0.4f,
         .partials = {{1, 0.45f, 9}, {1.0012f, 0.35f, 2.5f}, {2.001f, 0.28f, 6}, {2.003f, 0.14f, 2},
                      {3.004f, 0.17f, 4}, {4.01f, 0.1f, 2.8f}, {5.02f, 0.05f, 2}, {6.035f, 0.025f, 1.4f},
                      {7.055f, 0.012f, 1}},
         .noise = {1.5f, 0.03f, 0.08f}, .roll = 0.012f},
        {.name = "marimba", .attack = 0.003f, .release = 0.25f,
         .partials = {{1, 1, 1.5f}, {2, 0.08f, 0.7f}, {4, 0.25f, 0.4f}, {9.9f, 0.04f, 0.1f}}},
        {.name = "wood", .attack = 0.002f, .release = 0.08f,
         .partials = {{1, 1, 0.25f}, {2.57f, 0.3f, 0.1f}, {4.2f, 0.1f, 0.05f}},
         .noise = {3, 0.1f, 0.04f}},
        {.name = "droplet", .attack = 0.004f, .release = 0.1f,
         .partials = {{1, 1, 0.45f}, {2, 0.12f, 0.2f}},
         .scoop = 7},
        {.name = "brush", .attack = 0.002f, .release = 0.03f,
         .noise = {1, 1, 0.25f}},
        {.name = "flute", .attack = 0.09f, .release = 0.22f,
         .partials = {{1, 0.6f, 22}, {2, 0.14f, 16}, {3, 0.07f, 12}, {4, 0.015f, 10}},
         .noise = {2, 0.012f, 3}, .vibrato = 0.1f},
        {.name = "strings", .attack = 0.9f, .release = 1.1f,
         .partials = {{1, 0.34f}, {0.9975f, 0.12f}, {1.003f, 0.1f}, {2.003f, 0.15f}, {1.995f, 0.08f},
                      {3.004f, 0.08f}, {3.994f, 0.04f}, {5.006f, 0.02f}},
         .vibrato = 0.04f},
    };
    // clang-format on
    const auto found = std::ranges::find(instruments, name, &Instrument::name);
    // The pointer leads into the static table, so it stays valid until the program exits and the
    // caller must not delete it.
    return found == instruments.end() ? nullptr : &*found;
}

}  // namespace hm::content
