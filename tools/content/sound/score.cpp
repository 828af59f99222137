/*
 * Reads the notation line by line and turns it into notes timed in seconds. Settings and phrases
 * come first; from the first "voice" line on, other lines are music for the current voice. Each
 * word of music is expanded from phrases, then handled as a bar line, a dynamic or a chord, which
 * moves the voice's beat forward. Because tempo and meter cannot change once a voice has begun,
 * beats can be converted to seconds as soon as a note is played. Mistakes throw, so a score is
 * returned whole or not at all.
 */
#include "tools/content/sound/score.h"

#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "platform/core/strings.h"

namespace hm::content {
namespace {

using Words = std::span<const std::string>;

const std::map<std::string, float> kDynamics = {
    {"pp", 0.4f}, {"p", 0.6f}, {"mp", 0.8f}, {"mf", 1}, {"f", 1.25f}};
// Beats are sums of decimals, so ten notes of 0.1 need not add up to exactly 1. Triplets written
// as 0.3333333 pass, being 1e-7 short, but 0.333 misses by 0.001 and is refused.
constexpr double kBeatTolerance = 1e-6;

// The voice being played. A null instrument means that no voice has begun, and readLine and
// endVoice rely on that.
struct Voice {
    const Instrument* instrument = nullptr;
    int line = 0;
    float level = 1;
    float pan = 0;
    bool pedal = false;
    float dynamic = 1;
    // Carries over from chord to chord until a word gives another length.
    double noteBeats = 1;
    double beat = 0;
    // The beat at which the current bar began; bar checks and the pedal measure from here.
    double barStart = 0;
};

// Gives 0 for anything but a capital letter and an octave from 1 to 7. A4 is semitone 9 of octave
// 4, so it is middle C times 2 to the power 0.75; A5 is twice that.
double frequencyOf(std::string_view pitch) {
    // Each letter stands at its distance in semitones from C.
    const size_t semitone = pitch.size() == 2 ? std::string_view("C D EF G A B").find(pitch[0]) : pitch.npos;
    // The length test above leaves npos for words of another size, so pitch[1] is read only when
    // it exists.
    if (semitone == pitch.npos || pitch[1] < '1' || pitch[1] > '7') return 0;
    return kMiddleC * std::exp2(pitch[1] - '4' + static_cast<double>(semitone) / 12);
}

class ScoreReader {
public:
    explicit ScoreReader(std::string fileName) : fileName_(std::move(fileName)) {}

    Score read(std::istream& text) {
        for (std::string line; std::getline(text, line);) {
            ++line_;
            std::istringstream stream(line.substr(0, line.find('#')));
            const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
            if (!words.empty()) readLine(words);
        }
        // A voice is otherwise checked only when the next one starts, so the last needs its own
        // call.
        endVoice();
        if (score_.notes.empty()) fail("the score has no notes");
        // Without a "loop" line loopBars_ is 0, which gives the 0 that marks a sound played once.
        score_.loopSeconds = seconds(loopBars_ * meter_);
        return score_;
    }

private:
    [[noreturn]] void fail(const std::string& reason) const {
        throw std::runtime_error(fmt::format("{}:{}: {}", fileName_, line_, reason));
    }

    double number(std::string_view word, double least, double most) const {
        const auto value = parseDouble(word);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too.
        if (!value || !(*value >= least && *value <= most))
            fail(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
        return *value;
    }

    double seconds(double beats) const { return beats * 60 / tempo_; }

    void readLine(Words words) {
        // The order of these tests matters: "voice" is recognised anywhere, but after the first
        // voice a "tempo" or "phrase" line is taken as music and fails as a note.
        if (words[0] == "voice") return startVoice(words.subspan(1));
        if (voice_.instrument) return play(words);
        if (words[0] == "phrase") return definePhrase(words.subspan(1));

        const std::string value = join(words.subspan(1), " ");
        if (words[0] == "tempo")
            tempo_ = number(value, 20, 2000);
        else if (words[0] == "meter")
            meter_ = number(value, 1, 12);
        else if (words[0] == "loop")
            loopBars_ = number(value, 1, 200);
        else if (words[0] == "room")
            score_.roomSeconds = number(value, 0.1, 6);
        else if (words[0] == "gain")
            score_.gainDecibels = number(value, -6, 3);
        else
            fail(fmt::format("\"{}\" is not a setting, and no voice has begun", words[0]));
    }

    // Phrases inside a phrase are written out at once, so none can refer to itself.
    void definePhrase(Words words) {
        if (words.size() < 2) fail("a phrase needs a name and notes");
        // The notes are expanded before the name is stored. With a as "C4 D4", the phrase "b $a*2
        // E4" is kept as C4 D4 C4 D4 E4.
        if (!phrases_.emplace(words[0], expand(words.subspan(1))).second)
            fail(fmt::format("there is already a phrase \"{}\"", words[0]));
    }

    std::vector<std::string> expand(Words words) const {
        std::vector<std::string> expanded;
        for (const auto& word : words) {
            if (!word.starts_with('$')) {
                expanded.push_back(word);
                continue;
            }
            const auto nameAndTimes = split(word.substr(1), '*');
            const auto phrase = phrases_.find(nameAndTimes[0]);
            if (phrase == phrases_.end()) fail(fmt::format("there is no phrase \"{}\"", nameAndTimes[0]));
            // A fraction is cut off, so "$a*2.5" plays the phrase twice.
            const int times = nameAndTimes.size() > 1 ? static_cast<int>(number(nameAndTimes[1], 1, 200)) : 1;
            for (int i = 0; i < times; ++i)
                expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
        }
        return expanded;
    }

    void startVoice(Words words) {
        // Must come before voice_ is replaced, since it checks the length of the voice that ends
        // here.
        endVoice();
        if (words.empty()) fail("a voice needs an instrument");
        // A fresh Voice also puts the beat, dynamic, note length and pedal back to their defaults.
        voice_ = {.instrument = findInstrument(words[0]), .line = line_};
        if (!voice_.instrument) fail(fmt::format("there is no instrument \"{}\"", words[0]));
        for (const auto& option : words.subspan(1)) {
            // Without a "=", npos + 1 wraps to 0 and value is the whole option. That does no harm,
            // as value is read only after a prefix with "=" has matched.
            const std::string value = option.substr(option.find('=') + 1);
            if (option == "pedal")
                voice_.pedal = true;
            else if (option.starts_with("level="))
                voice_.level = static_cast<float>(number(value, 0.01, 2));
            else if (option.starts_with("pan="))
                voice_.pan = static_cast<float>(number(value, -1, 1));
            else
                fail(fmt::format("\"{}\" is not an option of a voice", option));
        }
    }

    void endVoice() {
        // Only a loop fixes how long a voice must be; in a sound played once, voices may end at
        // different times.
        if (!voice_.instrument || loopBars_ == 0) return;
        if (std::abs(voice_.beat - loopBars_ * meter_) < kBeatTolerance) return;
        // Reading has already moved on to the next voice or the end of the text, so the message is
        // pointed back at the line where this voice began.
        line_ = voice_.line;
        fail(fmt::format("this voice has {} bars and the loop has {}", voice_.beat / meter_, loopBars_));
    }

    void play(Words words) {
        for (const auto& word : expand(words)) {
            if (word == "|")
                endBar();
            else if (kDynamics.contains(word))
                voice_.dynamic = kDynamics.at(word);
            else
                playChord(word);
        }
    }

    void endBar() {
        const double beats = voice_.beat - voice_.barStart;
        if (std::abs(beats - meter_) > kBeatTolerance)
            fail(fmt::format("a bar has {} beats instead of {}", beats, meter_));
        // Starts from the beat actually reached, so a rounding error within the tolerance is not
        // counted again in the next bar.
        voice_.barStart = voice_.beat;
    }

    // Plays a word such as "C4+E4+G4:2", three notes of two beats, or "-:1", a rest of one.
    void playChord(const std::string& word) {
        const size_t colon = word.find(':');
        if (colon != word.npos) voice_.noteBeats = number(word.substr(colon + 1), 0.05, 64);
        const double start = voice_.beat;
        // Moves on before the test for a rest, so that a rest takes up its time.
        voice_.beat += voice_.noteBeats;
        const std::string pitches = word.substr(0, colon);
        if (pitches == "-") return;

        // With the pedal a note rings to the end of its bar: in 4 beats with barStart 8, a
        // one-beat note at beat 9 is held until 12, so for 3 beats. The max keeps a note that runs
        // past the bar at its full length.
        const double end = voice_.pedal ? std::max(voice_.beat, voice_.barStart + meter_) : voice_.beat;
        double delay = 0;
        for (const auto& pitch : split(pitches, '+')) {
            const double frequency = frequencyOf(pitch);
            if (frequency == 0) fail(fmt::format("\"{}\" is not a note from C1 to B7", pitch));
            score_.notes.push_back({.instrument = voice_.instrument,
                                    .start = seconds(start) + delay,
                                    .held = seconds(end - start),
                                    .frequency = frequency,
                                    .level = voice_.level * voice_.dynamic,
                                    .pan = voice_.pan});
            // Spreads a chord from its first written note: with a roll of 0.02 the third note
            // starts 0.04 seconds late. The held time stays the same, so it is let go later too.
            delay += voice_.instrument->roll;
        }
    }

    std::string fileName_;
    int line_ = 0;
    double tempo_ = 60;
    double meter_ = 4;
    double loopBars_ = 0;
    // Holds phrases already expanded, with no "$" words left in them.
    std::map<std::string, std::vector<std::string>> phrases_;
    Voice voice_;
    Score score_;
};

}  // namespace

Score readScore(std::istream& text, const std::string& fileName) {
    return ScoreReader(fileName).read(text);
}

}  // namespace hm::content
