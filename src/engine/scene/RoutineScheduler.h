#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// A started routine, with the routines it is waiting for stacked on top of it.
class RoutineTask {
public:
    RoutineTask(Component& owner, Routine routine);
    ~RoutineTask();

    /// Runs up to the next wait.
    void Step();
    /// Lets a frame pass, and steps when the wait is over.
    void Advance(float delta, float unscaledDelta);

    void Wait(float seconds, bool realTime);
    void Enter(Routine inner);

    const Component* Owner() const { return m_Owner; }
    bool IsAlive() const { return !m_Stopped && !m_Stack.empty(); }
    bool IsPaused() const { return m_Paused; }
    void Stop() { m_Stopped = true; }
    void SetPaused(bool paused) { m_Paused = paused; }
    /// A task begun in this frame has had its turn.
    void EndFrame() { m_IsNew = false; }

private:
    const Component* m_Owner;
    std::vector<Routine> m_Stack;
    double m_Remaining = 0;
    bool m_RealTime = false;
    bool m_Waiting = false;
    bool m_Paused = false;
    bool m_Stopped = false;
    bool m_IsNew = true;
};

/// Resumes a scene's routines, in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Run(float delta, float unscaledDelta);
    /// Frees the ended and stopped routines: only here can none of them be running.
    void EndFrame();

private:
    std::vector<std::shared_ptr<RoutineTask>> m_Tasks;
};

} // namespace Engine
