/*
 * Turns four conditions (created, enabled, alive, on an active object) into one running state, and
 * calls OnEnable or OnDisable when it flips. Delayed calls are small coroutines handed to the
 * scene's scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

Routine Delay(float seconds, Action action) {
    co_await Seconds{seconds};
    action();
}

Routine Repeat(float firstDelay, float interval, Action action) {
    co_await Seconds{firstDelay};
    for (;;) {
        action();
        co_await Seconds{interval};
    }
}

} // namespace

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshRunning();
}

void Component::Remove() {
    if (!IsAlive())
        return;
    MarkDestroyed();
    auto& components = m_Object->m_Components;
    const auto own = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
    // The scene takes ownership until EndFrame, so a component that removes itself can finish its
    // own method.
    m_Object->m_Scene.m_DeadComponents.push_back(std::move(*own));
    components.erase(own);
    Retire();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive())
        return {};
    return m_Object->m_Scene.m_Routines->Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    m_Object->m_Scene.m_Routines->StopAll(*this);
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
    return StartRoutine(Delay(seconds, std::move(action)));
}

RoutineHandle Component::CallRepeatedly(float firstDelay, float interval, Action action) {
    return StartRoutine(Repeat(firstDelay, interval, std::move(action)));
}

void Component::RefreshRunning() {
    const bool running = m_Created && m_Enabled && IsAlive() && m_Object->IsActiveInHierarchy();
    if (running == m_Running)
        return;
    // Set before the callbacks, so that a nested refresh from within them finds nothing to do.
    m_Running = running;

    Scene& scene = m_Object->m_Scene;
    scene.m_TickingIsStale = true;
    if (!running) {
        OnDisable();
        return;
    }
    // Start waits for Scene::RunStarts. A component stopped and restarted before then is queued
    // twice, which RunStarts tolerates.
    if (!m_Started)
        scene.m_Unstarted.emplace_back(this);
    OnEnable();
}

// Callers mark the component destroyed first, so RefreshRunning can only switch it off, and
// OnDisable comes before OnDestroy.
void Component::Retire() {
    StopAllRoutines();
    RefreshRunning();
    if (m_Created)
        OnDestroy();
}

} // namespace Engine
