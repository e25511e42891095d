#pragma once

#include <coroutine>
#include <memory>
#include <utility>

namespace Engine {

/// co_await NextFrame{}: goes on in the next frame.
struct NextFrame {};

/// co_await Seconds{0.5F}: goes on after that much game time, at the earliest in the next frame.
struct Seconds {
    float value = 0;
};

/// The same in time that the time scale does not touch.
struct RealSeconds {
    float value = 0;
};

class RoutineTask;

/// Work spread over frames, written as a coroutine and run by Component::StartRoutine. Take parameters by value and
/// never write one as a capturing lambda: both would be gone after the first wait.
///
/// A routine awaits only the three waits above, or another routine held in a variable. That is on purpose: g++ 12
/// frees a temporary that owns memory twice when it is made inside a co_await expression.
class [[nodiscard]] Routine {
public:
    struct promise_type { // NOLINT(readability-identifier-naming): the language fixes these names
        RoutineTask* task = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;

        std::suspend_always await_transform(NextFrame) const;
        std::suspend_always await_transform(Seconds wait) const;
        std::suspend_always await_transform(RealSeconds wait) const;
        std::suspend_always await_transform(Routine& inner) const;
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

private:
    friend class RoutineTask;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Controls a started routine. Every call is safe on an empty or ended one, and from inside the routine itself,
/// where it takes effect at the next wait. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : m_Task(std::move(task)) {}

    /// Started, and neither ended nor stopped. A paused routine is alive.
    bool IsAlive() const;
    bool IsPaused() const;
    void Stop() const;
    /// A paused routine's wait does not run down.
    void Pause() const;
    void Resume() const;

private:
    std::weak_ptr<RoutineTask> m_Task;
};

} // namespace Engine
