// The one source of chance. The draws are our own, because the standard distributions differ between
// libraries and a seed must replay a run exactly anywhere.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace hm {

class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    uint64_t next();

    // 0 to count - 1, each equally likely; 0 when count is not positive.
    int below(int count);

    // `least` to `most`, both included.
    int between(int least, int most) { return least + below(most - least + 1); }

    // From `least` up to, but not including, `most`.
    float real(float least = 0, float most = 1);

    // Fisher-Yates: each entry in turn is swapped with one at or after it.
    template <class List>
    void shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[between(i, count - 1)]);
    }

    // One entry of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }

private:
    uint64_t state_;
};

// The running application's source, seeded when it starts.
Random& rng();

}  // namespace hm
