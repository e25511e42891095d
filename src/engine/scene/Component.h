#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

#include <boost/describe/class.hpp>

#include <string_view>

/// Lists, at the end of a component class, the fields that templates set and the methods that they bind.
/// Those of the base class are inherited. At most 52 names, none of them overloaded.
#define DESCRIBE_COMPONENT(Class, Base, ...) BOOST_DESCRIBE_CLASS(Class, (Base), (), (), (__VA_ARGS__))

namespace Engine {

class SceneObject;

/// One behaviour of a scene object, which owns it.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active along with all its ancestors.
    bool IsRunning() const { return m_Running; }

    /// Takes this component off its object, and stops its routines.
    void Remove();

    /// Runs the routine up to its first wait. It stops when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    RoutineHandle CallAfter(float seconds, Action action);
    RoutineHandle CallRepeatedly(float firstDelay, float interval, Action action);

    /// Wraps a callback that uses `this`, so that it does nothing once this component is gone or ExpireCallbacks ran.
    template <class Callback>
    auto Guarded(Callback callback) {
        return [self = Handle<Component>(this), era = m_CallbackEra, callback = std::move(callback)](auto&&... args) {
            if (self && self->m_CallbackEra == era)
                callback(std::forward<decltype(args)>(args)...);
        };
    }
    /// Silences every callback made by Guarded so far; a pool calls it when an item comes back.
    void ExpireCallbacks() { ++m_CallbackEra; }

    /// A text from the native side, sent to this object by name. True when `method` is one of this component's.
    virtual bool OnMessage(std::string_view /*method*/, std::string_view /*text*/) { return false; }

protected:
    /// Once, when the whole template is built and bound, whether or not the object is active.
    virtual void OnCreate() {}
    /// Whenever the component starts or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first frame in which it runs is drawn.
    virtual void Start() {}
    /// Each frame while it runs: Update before taps and routines, LateUpdate after them. Do not call these two base
    /// versions; they take the component off the frame's list.
    virtual void Update() { m_WantsUpdate = false; }
    virtual void LateUpdate() { m_WantsLateUpdate = false; }
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// When it is destroyed during play. At the end of the application only destructors run.
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    void RefreshRunning();
    void Retire();

    SceneObject* m_Object = nullptr;
    unsigned m_CallbackEra = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_WantsUpdate = true;
    bool m_WantsLateUpdate = true;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (m_Enabled))
};

} // namespace Engine
