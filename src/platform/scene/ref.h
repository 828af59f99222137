// Checked handles. The scene owns its objects; whoever else remembers one, static instances included,
// holds a Ref, which reads as empty once the object is gone.
#pragma once

#include <concepts>
#include <memory>

namespace hm {

// The base of everything a Ref can point at, and of everything that can own a listener or a tween.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() {
        if (alive_) *alive_ = false;
    }

    // True from the moment its destruction is asked for until the end of that frame, when it goes.
    bool isDestroyed() const { return destroyed_; }

protected:
    bool destroyed_ = false;

private:
    template <class>
    friend class Ref;

    const std::shared_ptr<bool>& alive() const {
        if (!alive_) alive_ = std::make_shared<bool>(true);
        return alive_;
    }

    mutable std::shared_ptr<bool> alive_;
};

namespace detail {
[[noreturn]] void emptyRefUsed();
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : object_(object), alive_(object ? static_cast<const Tracked*>(object)->alive() : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    operator T*() const { return get(); }

    // Using an empty handle is a programming error, and stops the program rather than corrupt it.
    T& operator*() const {
        if (!get()) detail::emptyRefUsed();
        return *object_;
    }
    T* operator->() const { return &**this; }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

// Whoever a listener, tween or delayed call belongs to: it ends when they are destroyed.
class Owner {
public:
    Owner(const Tracked& owner) : owner_(&owner) {}
    Owner(const Tracked* owner) : owner_(owner) {}
    template <class T>
    Owner(const Ref<T>& owner) : owner_(owner.get()) {}

    bool gone() const { return !owner_ || owner_->isDestroyed(); }
    bool operator==(const Owner& other) const { return owner_.get() == other.owner_.get(); }

private:
    Ref<const Tracked> owner_;
};

}  // namespace hm
