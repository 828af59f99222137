/*
 * Builds a note by adding layers into one buffer: decaying sine partials that share a bent phase
 * curve, then filtered noise. The edges are shaped last, so that the fades apply to the sum of
 * both. Only the noise draws from the random source, so the partials depend on the note alone.
 */
#include "tools/content/sound/tone.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "tools/content/sound/audio.h"

namespace hm::content {
namespace {

using std::numbers::pi;

constexpr double kHighestPartial = 12000;  // hertz; anything above only sounds sharp on a small speaker
// About -90 dB. A layer stops being computed once its level decays to this, and a layer that
// starts there or below adds nothing.
constexpr float kInaudible = 3e-5f;
constexpr double kVibratoRate = 4.8;   // hertz
constexpr double kVibratoOnset = 0.7;  // seconds until it is at full depth
constexpr double kScoopSeconds = 0.05;
constexpr double kSemitone = 0.0578;     // as a share of the frequency, for small bends
constexpr double kNoiseBandwidth = 0.6;  // as a share of the band's centre

// A table is several times quicker than std::sin, and its error lies below -100 dB.
class SineTable {
public:
    SineTable() {
        for (size_t i = 0; i < values_.size(); ++i)
            values_[i] = static_cast<float>(std::sin(2 * pi * static_cast<double>(i) / kSteps));
    }

    // Reads between two neighbouring steps. 2.25 turns is position 2304, which the mask wraps to
    // step 256, the sine's peak. The cast rounds towards zero, so turns must not be negative.
    float operator()(double turns) const {
        const double position = turns * kSteps;
        const auto whole = static_cast<int64_t>(position);
        const float* value = &values_[whole & (kSteps - 1)];
        return value[0] + (value[1] - value[0]) * static_cast<float>(position - static_cast<double>(whole));
    }

private:
    static constexpr int kSteps = 1024;
    // The extra entry repeats the start of the cycle, so value[1] exists for the last step too.
    std::array<float, kSteps + 1> values_;
};

const SineTable kSine;

// How many cycles the fundamental has gone through at each sample.
std::vector<double> phases(const Note& note, size_t count) {
    std::vector<double> turns(count);
    double turn = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) * (1.0 / kSampleRate);
        // The depth grows in a straight line: after 0.35 seconds it is half of the full vibrato.
        const double vibrato = std::min(time * (1 / kVibratoOnset), 1.0) * kSine(time * kVibratoRate);
        // Falls from 1 to 0 in kScoopSeconds and is squared below: with a scoop of 1 the note
        // starts a semitone low and is a quarter semitone low halfway through.
        const double scoop = std::max(1 - time * (1 / kScoopSeconds), 0.0);
        const double bend = note.instrument->vibrato * vibrato - note.instrument->scoop * scoop * scoop;
        turns[i] = turn;
        // Adding up the phase step by step keeps the wave continuous while the frequency bends;
        // multiplying the time by the current frequency would make it jump.
        turn += note.frequency / kSampleRate * (1 + bend * kSemitone);
    }
    return turns;
}

// The share of its level that a partial keeps from one sample to the next.
float decayOf(const Partial& partial, const Note& note) {
    // Higher notes die away sooner: two octaves above middle C the frequency is four times as high
    // and the life is half as long.
    const double life = partial.life * std::sqrt(kMiddleC / note.frequency);
    // Spreads a fall of 60 dB evenly over the samples of that life.
    return fromDecibels(-60 / (life * kSampleRate));
}

void addPartials(std::vector<float>& samples, const Note& note) {
    const auto turns = phases(note, samples.size());
    for (const Partial& partial : note.instrument->partials) {
        if (partial.ratio * note.frequency > kHighestPartial) continue;
        const float decay = decayOf(partial, note);
        float level = partial.level;
        for (size_t i = 0; i < samples.size() && level > kInaudible; ++i, level *= decay)
            samples[i] += level * kSine(turns[i] * partial.ratio);
    }
}

// White noise through a two-pole resonator.
void addNoise(std::vector<float>& samples, const Note& note, Random& random) {
    const Partial& noise = note.instrument->noise;
    const double centre = 2 * pi * std::min(noise.ratio * note.frequency, kHighestPartial) / kSampleRate;
    // The closer the radius is to 1, the narrower the band; it shrinks as the centre rises, which
    // keeps the width in proportion to the pitch.
    const double radius = std::exp(-centre * kNoiseBandwidth / 2);
    const double feedback = 2 * radius * std::cos(centre);
    // Narrow and low bands ring up more strongly, so their input is turned down to keep the noise
    // at about the same strength across pitches.
    const double input = 2 * std::sqrt(1 - radius * radius) * std::sin(centre);
    const float decay = decayOf(noise, note);
    double last = 0;
    double beforeLast = 0;
    float level = noise.level;
    for (size_t i = 0; i < samples.size() && level > kInaudible; ++i, level *= decay) {
        const double value = input * random.real(-1, 1) + feedback * last - radius * radius * beforeLast;
        beforeLast = last;
        last = value;
        samples[i] += level * static_cast<float>(value);
    }
}

void shapeEdges(std::vector<float>& samples, const Instrument& instrument) {
    const auto share = [](size_t part, size_t whole) {
        return static_cast<float>(part) / static_cast<float>(whole);
    };
    const size_t attack = framesIn(instrument.attack);
    // A note may be shorter than its attack. With no attack the loop does not run, so share never
    // divides by zero.
    for (size_t i = 0; i < std::min(attack, samples.size()); ++i) {
        const float rise = share(i, attack);
        // A smooth S-curve, level at both ends: a quarter of the way in gives 0.16, halfway gives
        // 0.5.
        samples[i] *= rise * rise * (3 - 2 * rise);
    }
    const size_t release = framesIn(instrument.release);
    // Runs backwards from the last sample, which becomes 0. It needs no limit like the attack's,
    // because renderTone makes the buffer long enough for the held time plus the whole release.
    for (size_t i = 0; i < release; ++i) {
        const float left = share(i, release);
        samples[samples.size() - 1 - i] *= left * left;
    }
}

}  // namespace

std::vector<float> renderTone(const Note& note, Random& random) {
    std::vector<float> samples(framesIn(note.held + note.instrument->release));
    addPartials(samples, note);
    addNoise(samples, note, random);
    shapeEdges(samples, *note.instrument);
    return samples;
}

}  // namespace hm::content
