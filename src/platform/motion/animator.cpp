/*
 * Plays one named clip at a time and moves between clips on triggers, parameter values or a clip's
 * end. Each update advances the time, poses the clip, calls the events that are due and then looks
 * for a transition. Every change of state goes through play(), which resets the time and events.
 */
#include "platform/motion/animator.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/clock.h"

namespace hm {

Animator& Animator::state(std::string name, AnimationClip clip) {
    // The first state added becomes the current one, without a call to play(). The name is copied
    // here because the next line moves it.
    if (states_.empty()) current_ = name;
    states_[std::move(name)] = std::move(clip);
    return *this;
}

Animator& Animator::onTrigger(std::string trigger, std::string to, std::string from) {
    transitions_.push_back({.from = std::move(from), .to = std::move(to), .trigger = std::move(trigger)});
    return *this;
}

Animator& Animator::onValue(std::string parameter, float value, std::string to, std::string from) {
    transitions_.push_back({std::move(from), std::move(to), "", std::move(parameter), value});
    return *this;
}

void Animator::trigger(const std::string& name) {
    // A trigger that no transition takes now stays in the set and can be used after a later change
    // of state.
    triggers_.insert(name);
    followTransitions();
}

void Animator::set(const std::string& parameter, float value) {
    parameters_[parameter] = value;
    followTransitions();
}

float Animator::parameter(const std::string& name) const {
    const auto entry = parameters_.find(name);
    // A parameter that was never set reads as 0, so a transition waiting for 0 can fire before any
    // set().
    return entry == parameters_.end() ? 0 : entry->second;
}

AnimationClip* Animator::clip(const std::string& stateName) {
    const auto entry = states_.find(stateName);
    return entry == states_.end() ? nullptr : &entry->second;
}

float Animator::progress() const {
    const auto entry = states_.find(current_);
    // A clip without length counts as finished, which also avoids dividing by zero.
    if (entry == states_.end() || entry->second.length <= 0) return 1;
    return std::min(time_ / entry->second.length, 1.f);
}

void Animator::play(const std::string& stateName) {
    const AnimationClip* next = clip(stateName);
    if (!next) return log::error("No animation state is named \"{}\"", stateName);
    current_ = stateName;
    time_ = 0;
    nextEvent_ = 0;
    ended_ = false;
    ++plays_;
    if (next->pose) next->pose(progress());
}

void Animator::followTransitions() {
    // Transitions are tried in the order they were added, and the first that fits wins.
    for (const Transition& transition : transitions_) {
        if (!transition.from.empty() && transition.from != current_) continue;
        const bool wanted = transition.trigger.empty() ? parameter(transition.parameter) == transition.value
                                                       : triggers_.erase(transition.trigger) > 0;
        // Without this, a transition from any state would restart its own target on every update
        // while its value held. Its trigger is used up all the same.
        const bool alreadyThere = transition.from.empty() && transition.to == current_;
        if (wanted && !alreadyThere) return play(transition.to);
    }
}

void Animator::onUpdate() {
    advance(frameClock().delta * speed);
    followTransitions();
}

void Animator::advance(float seconds) {
    const AnimationClip* playing = clip(current_);
    if (!playing || ended_) return;
    time_ += seconds;
    if (playing->pose) playing->pose(progress());

    // An event may call play(), even for this same state. The count shows that where a name would
    // not, and the rest of this advance is then dropped.
    const int play = plays_;
    while (nextEvent_ < playing->events.size() && playing->events[nextEvent_].time <= time_) {
        // The index moves on before the call, so that a play() inside the event can set it back to
        // 0. Events must be in order of time, as the loop stops at the first one not yet due.
        playing->events[nextEvent_++].call();
        if (plays_ != play) return;
    }
    if (time_ < playing->length) return;
    if (playing->loops && playing->length > 0) {
        // Keeps the overshoot so that loops don't drift: with a length of 1, a time of 1.25
        // becomes 0.25. Events before 0.25 are called on the next advance.
        time_ = std::fmod(time_, playing->length);
        nextEvent_ = 0;
    } else if (playing->next.empty()) {
        ended_ = true;
    } else {
        // The local count hides the method's name, hence the explicit call. The next clip starts
        // at 0, without the overshoot.
        this->play(playing->next);
    }
}

}  // namespace hm
