// An animation state machine. Each state plays a clip; transitions lead from state to state when a
// trigger fires, a parameter has a value, or a clip ends. The first state added is the one it starts in.
//
//     animator.state("Idle").state("Hide", {.length = 0.3f, .pose = fade, .next = "Idle"})
//             .onTrigger("hide", "Hide");
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace hm {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::function<void()> call;
};

struct AnimationClip {
    float length = 0;
    std::function<void(float progress)> pose;  // progress runs from 0 to 1
    bool loops = false;
    std::string next;  // the state that follows when the clip ends; none holds the last pose
    std::vector<AnimationEvent> events;
};

class Animator : public Behaviour {
public:
    Animator& state(std::string name, AnimationClip clip = {});

    // Without `from`, a transition leads from any state but its own target.
    Animator& onTrigger(std::string trigger, std::string to, std::string from = {});
    Animator& onValue(std::string parameter, float value, std::string to, std::string from = {});

    // Acts at once if a transition wants it; otherwise it stays set until one does, or it is reset.
    void trigger(const std::string& name);
    void resetTrigger(const std::string& name) { triggers_.erase(name); }

    // Flags and whole numbers are parameters too. An unset one is 0.
    void set(const std::string& parameter, float value);
    float parameter(const std::string& name) const;

    void play(const std::string& stateName);
    const std::string& currentState() const { return current_; }
    bool isIn(std::string_view stateName) const { return current_ == stateName; }
    float progress() const;

    // Null for an unknown state.
    AnimationClip* clip(const std::string& stateName);

    float speed = 1;

    void onEnable() override { advance(0); }
    void onUpdate() override;

private:
    struct Transition {
        std::string from, to, trigger, parameter;
        float value = 0;
    };

    void followTransitions();
    void advance(float seconds);

    std::map<std::string, AnimationClip> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, float> parameters_;
    std::string current_;
    float time_ = 0;
    size_t nextEvent_ = 0;
    int plays_ = 0;
    bool ended_ = false;
};

}  // namespace hm
