// Bases for a behaviour of which there is one: class Radio : public SingletonBehaviour<Radio>. An override of
// one of their steps calls the base's.
#pragma once

#include <typeinfo>

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "toolkit/timers/timer.h"

namespace hm::TLV::GameUtils {

// A class's name as it is written, without its namespaces.
std::string shortNameOf(const std::type_info& type);

// The one that was created last, for as long as its scene lasts.
template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static T* Instance() { return instance_; }
    Node& Placement() const { return node(); }

    void Invoke(Timer::Task action, float delay) { Timer::Schedule(*this, delay, std::move(action)); }

    void onCreate() override { instance_ = static_cast<T*>(this); }
    void onDestroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline Ref<T>& instance_ = processState<Ref<T>>();
};

// The first one, made on first use if need be, and kept across scenes.
template <class T>
class PersistentSingletonBehaviour : public Behaviour {
public:
    static T& Instance() {
        if (_instance && !_instance->isDestroyed()) return *_instance;
        const std::string name = shortNameOf(typeid(T));
        log::info("Creating singleton instance of {}", name);
        Node& object = world().create(name);
        object.keepAcrossScenes();
        _instance = object.add<T>();
        return *_instance;
    }

    // One that Instance made while a scene was being built is created afterwards, and is no second copy.
    void onCreate() override {
        if (_instance.get() != this) keepFirstCopy(_instance, static_cast<T&>(*this));
    }

private:
    static inline Ref<T>& _instance = processState<Ref<T>>();
};

}  // namespace hm::TLV::GameUtils
