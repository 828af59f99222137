#include "platform/core/random.h"

#include "platform/core/process_state.h"

namespace hm {

// SplitMix64: small, fast, and well mixed even from neighbouring seeds.
uint64_t Random::next() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::below(int count) {
    // With 64 bits drawn for at most 31, the remainder's bias is far too small to observe.
    return count > 0 ? static_cast<int>(next() % static_cast<uint64_t>(count)) : 0;
}

float Random::real(float least, float most) {
    return least + (most - least) * static_cast<float>(next() >> 40) * 0x1p-24f;
}

Random& rng() {
    static Random& source = processState<Random>();
    return source;
}

}  // namespace hm
