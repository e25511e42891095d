/*
 * Runs coroutines as tasks, each holding a stack of routines of which the top one is resumed. A
 * co_await reaches the task through its promise and either sets a wait, which ends the step, or
 * pushes an inner routine, which Step goes on to run. Run counts the waits down once a frame.
 * EndFrame then drops ended tasks and lets those begun in this frame count from the next.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Log.h"

namespace Engine {

RoutineTask::RoutineTask(Component& owner, Routine routine) : m_Owner(&owner) {
    Enter(std::move(routine));
}

RoutineTask::~RoutineTask() {
    // An inner routine may refer to the locals of an outer one.
    while (!m_Stack.empty())
        m_Stack.pop_back();
}

void RoutineTask::Step() {
    // Entering and leaving an inner routine both come back here, so the machine's stack stays flat.
    m_Waiting = false;
    while (IsAlive() && !m_Waiting) {
        // A copy, because resuming may push an inner routine and reallocate m_Stack. It still
        // names the outer routine then, which is not done, so the inner one is not popped by
        // mistake.
        const Routine::Frame frame = m_Stack.back().m_Frame;
        frame.resume();
        if (frame.done())
            m_Stack.pop_back();
    }
}

void RoutineTask::Advance(float delta, float unscaledDelta) {
    // Thirty frames must make half a second, whichever way 1/60 was rounded.
    constexpr double kSlack = 1e-4;
    if (m_IsNew || m_Paused || !IsAlive())
        return;
    m_Remaining -= m_RealTime ? unscaledDelta : delta;
    if (m_Remaining <= kSlack)
        Step();
}

void RoutineTask::Wait(float seconds, bool realTime) {
    // Set afresh, so an overrun is not carried over: at 1/60 s a frame, repeated waits of 0.02 s
    // take two frames each.
    m_Remaining = seconds;
    m_RealTime = realTime;
    m_Waiting = true;
}

void RoutineTask::Enter(Routine inner) {
    // An awaited routine is moved from, so awaiting it again finds no frame; nothing is pushed and
    // the outer routine goes straight on.
    if (!inner.m_Frame)
        return;
    inner.m_Frame.promise().task = this;
    m_Stack.push_back(std::move(inner));
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    // Listed before its first step, so that a StopAll from within the routine already finds it.
    m_Tasks.push_back(task);
    task->Step();
    return RoutineHandle(task);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // This only sets flags, since the caller may be one of these routines and its frame must
    // outlive the call.
    for (const auto& task : m_Tasks) {
        if (task->Owner() == &owner)
            task->Stop();
    }
}

void RoutineScheduler::Run(float delta, float unscaledDelta) {
    // By index: a routine may start others.
    for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i)
        m_Tasks[i]->Advance(delta, unscaledDelta);
}

void RoutineScheduler::EndFrame() {
    std::erase_if(m_Tasks, [](const auto& task) { return !task->IsAlive(); });
    for (const auto& task : m_Tasks)
        task->EndFrame();
}

void Routine::promise_type::unhandled_exception() const {
    // Rethrown to reach the message. The routine then counts as done, so Step pops it and one that
    // awaited it goes on.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A routine ended with an exception: {}", error.what());
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame /*wait*/) const {
    task->Wait(0, true);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) const {
    task->Wait(wait.value, false);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) const {
    task->Wait(wait.value, true);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine& inner) const {
    task->Enter(std::move(inner));
    return {};
}

bool RoutineHandle::IsAlive() const {
    const auto task = m_Task.lock();
    return task && task->IsAlive();
}

bool RoutineHandle::IsPaused() const {
    const auto task = m_Task.lock();
    return task && task->IsAlive() && task->IsPaused();
}

void RoutineHandle::Stop() const {
    if (const auto task = m_Task.lock())
        task->Stop();
}

void RoutineHandle::Pause() const {
    if (const auto task = m_Task.lock())
        task->SetPaused(true);
}

void RoutineHandle::Resume() const {
    if (const auto task = m_Task.lock())
        task->SetPaused(false);
}

} // namespace Engine
