// Reads a score, the text in which a sound effect or a piece of music is written down, into timed notes.
// content/sound/README.md describes the notation.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "tools/content/sound/instruments.h"

namespace hm::content {

struct Note {
    const Instrument* instrument;
    double start;  // seconds
    double held;   // seconds until it is let go
    double frequency;
    float level;
    float pan;  // -1 is left, 1 is right
};

struct Score {
    std::vector<Note> notes;
    double loopSeconds = 0;  // 0 for a sound that plays once
    double roomSeconds = 1;  // how long the reverberation takes to die away
    double gainDecibels = 0;
};

// Throws std::runtime_error, "<fileName>:<line>: <reason>", at the first mistake.
Score readScore(std::istream& text, const std::string& fileName);

}  // namespace hm::content
