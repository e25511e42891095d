/*
 * Runs queued callbacks in the order they were added, at most one on each even-numbered frame,
 * which spreads a burst of work.
 */
#pragma once

#include "engine/runtime/Time.h"
#include "framework/core/Singletons.h"

#include <deque>

namespace Yarrow8 {

/// Spreads callbacks over time: one runs every second frame.
class EventManager : public SingletonSceneObject<EventManager> {
public:
    void AddEvent(Action callback) { m_Queue.push_back(std::move(callback)); }
    void DisposeObject() override { m_Queue.clear(); }

private:
    void Update() override {
        if (m_Queue.empty() || Time::FrameCount() % 2 != 0)
            return;
        // Taken off the queue first, so the callback may itself add events or clear the queue.
        Action next = std::move(m_Queue.front());
        m_Queue.pop_front();
        Invoke(std::move(next));
    }

    std::deque<Action> m_Queue;
};

} // namespace Yarrow8
