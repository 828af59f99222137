// The seeded shuffle of the extension helpers, apart from the rest so that code that touches no screen
// object can use it.
#pragma once

#include <iterator>
#include <optional>
#include <utility>

#include "platform/core/random.h"

namespace hm::PluginExtension {

// In place. The same seed gives the same order on every run and every machine; without one the order comes
// from the running application's chance.
template <class List>
void Shuffle(List& list, std::optional<int> seed = std::nullopt) {
    Random seeded(static_cast<uint64_t>(seed.value_or(0)));
    Random& source = seed ? seeded : rng();
    for (int count = static_cast<int>(std::size(list)); count >= 2; --count)
        std::swap(list[source.below(count)], list[count - 1]);
}

}  // namespace hm::PluginExtension
