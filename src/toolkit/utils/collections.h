// CUtils: operations on lists of any kind, and random choices among their entries.
#pragma once

#include <functional>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace hm::CUtils {

template <class T>
std::vector<T> ToList(T obj) {
    return {std::move(obj)};
}

template <class T>
void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
}

// Swaps each entry in turn with any entry at all. Not every order is equally likely; Random::shuffle's are.
template <class List>
void Shuffle(List& array) {
    const int count = static_cast<int>(std::size(array));
    for (int i = 0; i < count; ++i) Swap(array[i], array[rng().below(count)]);
}

// The list must not be empty.
template <class List>
auto GetRandom(const List& arr) {
    return rng().pick(arr);
}

// The longest runs of neighbouring entries that `take` accepts.
template <class T, class Test>
std::vector<std::vector<T>> GetArrList(const std::vector<T>& source, Test take) {
    std::vector<std::vector<T>> runs;
    bool inRun = false;
    for (const T& entry : source) {
        const bool wasInRun = std::exchange(inRun, take(entry));
        if (!inRun) continue;
        if (!wasInRun) runs.emplace_back();
        runs.back().push_back(entry);
    }
    return runs;
}

// The runs between the entries that `split` accepts.
template <class T, class Test>
std::vector<std::vector<T>> Split(const std::vector<T>& source, Test split) {
    return GetArrList(source, std::not_fn(split));
}

// An index, each as likely as its weight; -1 without weights.
inline int ChooseRandomWithProbs(std::span<const float> probs) {
    float draw = rng().real() * std::accumulate(probs.begin(), probs.end(), 0.f);
    const int count = static_cast<int>(probs.size());
    for (int i = 0; i < count; ++i) {
        if (draw < probs[i]) return i;
        draw -= probs[i];
    }
    return count - 1;
}

}  // namespace hm::CUtils
