/*
 * Takes the scene's components through the phases of a frame. Both update phases go through
 * RunEach, which runs pending Starts, rebuilds the ticking list if a component started or stopped,
 * and then calls those that want it. Removed components and destroyed objects are parked in dead
 * lists, so pointers held during a phase stay valid until EndFrame frees them.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/RoutineScheduler.h"

namespace Engine {
namespace {

/// The first active descendant, in tree order, for which `matches` holds.
template <class Predicate>
SceneObject* FindActive(const SceneObject& parent, const Predicate& matches) {
    // Depth first: a child's descendants are tried before its next sibling, and an inactive child
    // hides everything below it.
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (matches(*child))
            return child.get();
        if (SceneObject* found = FindActive(*child, matches))
            return found;
    }
    return nullptr;
}

} // namespace

Scene::Scene() : m_Root(std::make_unique<SceneObject>(*this, "")), m_Routines(std::make_unique<RoutineScheduler>()) {}

Scene::~Scene() = default;

SceneObject* Scene::FindByTag(std::string_view tag) const {
    // Untagged objects have an empty tag, so searching for one would return the first of them.
    return tag.empty() ? nullptr
                       : FindActive(*m_Root, [tag](const SceneObject& object) { return object.Tag() == tag; });
}

SceneObject* Scene::FindByName(std::string_view name) const {
    return FindActive(*m_Root, [name](const SceneObject& object) { return object.Name() == name; });
}

void Scene::Unload() {
    for (const auto& object : m_Root->Children()) {
        // Destroy only queues the object, so this list does not change during the walk; EndFrame
        // does the unlinking.
        if (!object->m_Kept)
            object->Destroy();
    }
    EndFrame();
}

void Scene::RunUpdates() {
    RunEach(&Component::m_WantsUpdate, &Component::Update);
}

void Scene::RunRoutines(float delta, float unscaledDelta) {
    m_Routines->Run(delta, unscaledDelta);
}

void Scene::RunLateUpdates() {
    RunEach(&Component::m_WantsLateUpdate, &Component::LateUpdate);
}

void Scene::EndFrame() {
    // OnDisable and OnDestroy may doom more objects, so each round takes the whole queue and
    // leaves a new one to fill.
    while (!m_Doomed.empty()) {
        for (const Handle<SceneObject>& object : std::exchange(m_Doomed, {})) {
            // Empty when the object was queued twice or already went with an ancestor.
            if (object)
                object->DestroyNow();
        }
    }
    // Ended routines go first, because destroying their locals may still touch the components and
    // objects freed below.
    m_Routines->EndFrame();
    m_DeadComponents.clear();
    m_DeadObjects.clear();
}

void Scene::NotifyFocus(bool focused) {
    for (Component* component : AllComponents()) {
        if (component->IsRunning())
            component->OnApplicationFocus(focused);
        // Asked again, because the focus callback may have stopped the component.
        if (component->IsRunning())
            component->OnApplicationPause(!focused);
    }
}

void Scene::NotifyQuit() {
    for (Component* component : AllComponents()) {
        if (component->IsRunning())
            component->OnApplicationQuit();
    }
}

void Scene::RunStarts() {
    while (!m_Unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(m_Unstarted, {})) {
            // One that is not running is dropped unstarted; RefreshRunning queues it again when it
            // next runs. The exchange makes a second entry harmless.
            if (component && component->IsRunning() && !std::exchange(component->m_Started, true))
                component->Start();
        }
    }
}

void Scene::RunEach(bool Component::* wanted, void (Component::*callback)()) {
    RunStarts();

    // Stopping a component makes the list stale, so it is rebuilt before a freed one could be reached.
    if (std::exchange(m_TickingIsStale, false)) {
        m_Ticking.clear();
        // The predicate never matches, which turns the search into a walk over the active objects
        // in tree order.
        FindActive(*m_Root, [this](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                if (component->IsRunning() && (component->m_WantsUpdate || component->m_WantsLateUpdate))
                    m_Ticking.push_back(component.get());
            }
            return false;
        });
    }
    // Callbacks only mark the list stale, so a component that starts running here is first reached
    // by the next RunEach, such as the late updates of the same frame.
    for (Component* component : m_Ticking) {
        if (component->*wanted && component->IsRunning())
            (component->*callback)();
    }
}

std::vector<Component*> Scene::AllComponents() const {
    std::vector<Component*> components;
    m_Root->CollectComponents(components);
    return components;
}

} // namespace Engine
