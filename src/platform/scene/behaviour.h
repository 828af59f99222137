// A behaviour is anything attached to a scene object: a picture, a button, a screen's controller.
//
// When a scene or a template has been built, all of its behaviours are created, then all are started, and
// from then on they get the per-frame steps. One on an inactive object waits until the object is shown.
// One added to a live object is created at once and started before the frame ends.
#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/ref.h"
#include "platform/scene/scheduler.h"

namespace hm {

class Node;

class Behaviour : public Tracked {
public:
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Enabled, created, and on an object that is active all the way up.
    bool isLive() const { return live_; }

    // Removes this behaviour alone; `node().destroy()` removes its object.
    void destroy();

    // Does nothing on an inactive object, and ends when the object is switched off.
    Job run(Routine routine);
    void stopRoutines();

    // Calls in game time, never within this frame, for as long as the behaviour exists.
    Job after(double delay, std::function<void()> call);
    Job every(double firstDelay, double interval, std::function<void()> call);
    void cancelCalls();

    // Lower numbers are started and stepped first; equal ones in the order they were added.
    virtual int order() const { return 0; }

    // The moment it is put on its object, even in the middle of building a scene.
    virtual void onAttach() {}
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Notices, sent to every live behaviour.
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onScreenResized() {}
    virtual void onActiveSceneChanged() {}
    virtual void onSceneLoaded() {}

    // Whether it is a Graphic; asked of every behaviour on screen each frame, so cheaper than a cast.
    virtual bool isGraphic() const { return false; }

private:
    friend class Node;
    friend class World;

    // Brings `live_` in line with the flags, sending the create, enable and disable steps that are due.
    void refresh();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool released_ = false;  // its scene or template has been built to the end
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool stepped_ = false;  // it overrides a per-frame step
};

// Whether T has any per-frame step, so that thousands of plain pictures cost nothing a frame.
template <class T>
constexpr bool kHasSteps = !requires {
    requires std::same_as<decltype(&T::onUpdate), void (Behaviour::*)()>;
    requires std::same_as<decltype(&T::onLateUpdate), void (Behaviour::*)()>;
    requires std::same_as<decltype(&T::onPhysicsStep), void (Behaviour::*)()>;
};

}  // namespace hm
