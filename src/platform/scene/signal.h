// An event with listeners. A listener that names an owner is dropped when that owner is destroyed.
//
//     button.clicked.connect(selector, &Cat_Selector::BackToHome);
//     button.clicked.connect(controller, &Controller::GoToScene, "RandomMode");
//     dialog.closed.connect(this, [this] { ... });
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/ref.h"

namespace hm {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // For a listener that touches nothing shorter-lived than the signal itself.
    void connect(Listener listener) { add(std::nullopt, std::move(listener)); }

    void connect(Owner owner, Listener listener) { add(owner, std::move(listener)); }

    // Calls a member with `bound`, followed by the signal's arguments if it takes them.
    template <class T, class Member, class... Bound>
    requires std::is_member_function_pointer_v<Member>
    void connect(T& target, Member member, Bound... bound) {
        add(Owner(target), [&target, member, bound...]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Member, T&, Bound..., Args...>)
                (target.*member)(bound..., args...);
            else
                (target.*member)(bound...);
        });
    }

    void disconnect(Owner owner) {
        drop([&](const Slot& slot) { return slot.owner == owner; });
    }

    void disconnectAll() {
        drop([](const Slot&) { return true; });
    }

    // Listeners may connect and disconnect meanwhile; those added wait for the next time.
    void operator()(Args... args) const {
        for (const auto& slot : std::vector(slots_))
            if (slot->live()) slot->listener(args...);
    }

private:
    struct Slot {
        std::optional<Owner> owner;
        Listener listener;
        bool connected = true;

        bool live() const { return connected && !(owner && owner->gone()); }
    };

    void add(std::optional<Owner> owner, Listener listener) {
        drop([](const Slot& slot) { return !slot.live(); });
        if (listener) slots_.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(listener)}));
    }

    template <class Test>
    void drop(Test test) {
        for (auto& slot : slots_)
            if (test(*slot)) slot->connected = false;
        std::erase_if(slots_, [](const auto& slot) { return !slot->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace hm
