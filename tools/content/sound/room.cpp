#include "tools/content/sound/room.h"

#include <array>

namespace hm::content {
namespace {

// Prime lengths, in samples, so that the echoes never fall into step and ring.
constexpr std::array kEchoLengths = {1087, 1361, 1637, 1913, 2269, 2617, 3011, 3467};
constexpr std::array kDiffuserLengths = {139, 211, 379, 557};
constexpr float kDiffusion = 0.62f;
constexpr float kBrightness = 0.6f;  // below 1, the treble dies sooner than the bass
constexpr float kEchoLevel = 0.13f;
constexpr float kFloor = 1e-15f;  // keeps a dying echo out of the denormal range, where arithmetic is slow

class Delay {
public:
    explicit Delay(int length) : samples_(length) {}

    float oldest() const { return samples_[at_]; }

    void push(float sample) {
        samples_[at_] = sample;
        if (++at_ == samples_.size()) at_ = 0;
    }

private:
    std::vector<float> samples_;
    size_t at_ = 0;
};

struct Echo {
    Delay delay;
    float kept;
    float softened = 0;
};

// All-pass filters smear each attack, so that it comes back as a wash and not as separate taps.
float diffuse(float sample, std::vector<Delay>& diffusers) {
    for (Delay& diffuser : diffusers) {
        const float delayed = diffuser.oldest();
        const float fed = sample + kDiffusion * delayed;
        diffuser.push(fed);
        sample = delayed - kDiffusion * fed;
    }
    return sample;
}

}  // namespace

// A feedback delay network: every echo is fed back into all the others through a Householder reflection,
// which loses no energy, so the decay is set by `kept` alone.
void addRoom(Audio& audio, double seconds) {
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Echo> echoes;
    for (int length : kEchoLengths)
        echoes.push_back({Delay(length), fromDecibels(-60.0 * length / (seconds * kSampleRate))});

    audio.resize(audio.size() + framesIn(seconds), glm::vec2(0));
    for (glm::vec2& frame : audio) {
        const float input = diffuse((frame.x + frame.y) / 2 + kFloor, diffusers);
        float sum = 0;
        for (Echo& echo : echoes) {
            echo.softened += kBrightness * (echo.delay.oldest() * echo.kept - echo.softened);
            sum += echo.softened;
        }
        const float reflected = sum * 2 / kEchoLengths.size();
        for (size_t i = 0; i < echoes.size(); ++i) {
            echoes[i].delay.push(echoes[i].softened - reflected + (i % 4 < 2 ? input : -input));
            (i % 2 == 0 ? frame.x : frame.y) += kEchoLevel * echoes[i].softened;
        }
    }
}

}  // namespace hm::content
