// The instruments a score can name. Each is a recipe rather than a recording: a few sine partials that
// die away at their own speeds, and perhaps a breath of noise.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

namespace hm::content {

inline constexpr double kMiddleC = 261.6256;  // hertz
inline constexpr float kSustained = std::numeric_limits<float>::infinity();

struct Partial {
    float ratio;  // to the note's frequency
    float level;
    float life = kSustained;  // seconds to fall by 60 dB, at middle C; higher notes die sooner
};

struct Instrument {
    std::string_view name;
    float attack;   // seconds to reach full level
    float release;  // seconds to fall silent once the note is let go
    std::vector<Partial> partials;
    Partial noise{.ratio = 1, .level = 0};  // a band of noise around that frequency
    float vibrato = 0;                      // semitones either way
    float scoop = 0;                        // semitones below the note at which it starts
    float roll = 0;                         // seconds between the notes of a chord
};

// Null when there is none of that name.
const Instrument* findInstrument(std::string_view name);

}  // namespace hm::content
