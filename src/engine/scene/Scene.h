#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class RoutineScheduler;

/// The tree of objects in play, and the order in which a frame calls their components.
class Scene {
public:
    Scene();
    ~Scene();

    /// The unnamed holder of the top-level objects.
    SceneObject& Root() const { return *m_Root; }
    SceneObject& CreateObject(std::string name) const { return m_Root->AddChild(std::move(name)); }

    /// The first active object with that tag or name, or null.
    SceneObject* FindByTag(std::string_view tag) const;
    SceneObject* FindByName(std::string_view name) const;
    template <class T>
    T* FindComponent() const {
        return m_Root->GetComponentInChildren<T>();
    }

    /// Destroys every top-level object that is not kept across scenes.
    void Unload();

    /// The steps of one frame, in this order.
    void RunUpdates();
    void RunRoutines(float delta, float unscaledDelta);
    void RunLateUpdates();
    void EndFrame();

    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;

    void RunStarts();
    void RunEach(bool Component::* wanted, void (Component::*callback)());
    std::vector<Component*> AllComponents() const;

    std::unique_ptr<SceneObject> m_Root;
    /// The running components that still want a call each frame, in tree order; rebuilt when stale.
    std::vector<Component*> m_Ticking;
    bool m_TickingIsStale = true;
    std::vector<Handle<Component>> m_Unstarted;
    std::vector<Handle<SceneObject>> m_Doomed;
    std::vector<std::unique_ptr<SceneObject>> m_DeadObjects;
    std::vector<std::unique_ptr<Component>> m_DeadComponents;
    /// Last, so that routines end before the components whose members they use.
    std::unique_ptr<RoutineScheduler> m_Routines;
};

} // namespace Engine
