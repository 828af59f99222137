// State that lives as long as an application rather than a scene: static instances and hand-off fields.
//
//     static inline int& Selected_Cat = processState<int>(0);
//
// The field is an ordinary reference. Each new application puts every such field back to its first value,
// so two applications made one after the other share nothing. Never keep changing state in a bare static.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace hm {

namespace detail {
void registerReset(std::function<void()> reset);
}

template <class T, class... Args>
T& processState(Args... first) {
    auto value = std::make_shared<T>(first...);
    detail::registerReset([value, first...] { *value = T(first...); });
    return *value;
}

void resetProcessState();

}  // namespace hm
