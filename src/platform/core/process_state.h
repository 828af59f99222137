// State that lives as long as an application rather than a scene: static instances and hand-off fields.
//
//     static inline int& Selected_Cat = processState<int>(0);
//
// The field is an ordinary reference. Each new application puts every such field back to its first value,
// so two applications made one after the other share nothing. Never keep changing state in a bare static.
#pragma once

#include <type_traits>

namespace hm {

namespace detail {

// Every header that declares such a field compiles this again, so it is kept as plain as can be. The slots
// form one list, and are never freed: nothing can then depend on the order in which statics are destroyed.
struct Slot {
    Slot();
    virtual void reset() = 0;

    Slot* next;
};

template <class T>
struct EmptyAtFirst final : Slot {
    void reset() override { value = T(); }

    T value{};
};

template <class T>
struct SetAtFirst final : Slot {
    explicit SetAtFirst(const T& first) : first(first), value(first) {}
    void reset() override { value = first; }

    T first, value;
};

}  // namespace detail

template <class T>
T& processState() {
    return (new detail::EmptyAtFirst<T>)->value;
}

template <class T>
T& processState(const std::type_identity_t<T>& first) {
    return (new detail::SetAtFirst<T>(first))->value;
}

void resetProcessState();

}  // namespace hm
