/*
 * Shares numbered jobs between the calling thread and a standing set of helpers. Run publishes the
 * job under the mutex and raises the round, which lets the helpers waiting in Help go; caller and
 * helpers then draw numbers from one atomic counter in Take until it reaches the count. There is
 * room for one job at a time, so calls to Run must not overlap or nest.
 */
#include "platform/render/PaintCrew.h"

#include <algorithm>

namespace Engine {

PaintCrew::PaintCrew(unsigned helpers) {
    for (unsigned i = 0; i < helpers; ++i)
        m_Helpers.emplace_back([this](const std::stop_token& stop) { Help(stop); });
}

unsigned PaintCrew::DefaultHelpers() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, 4U) - 1;
}

void PaintCrew::Run(int count, const std::function<void(int)>& job) {
    if (m_Helpers.empty() || count < 2) {
        for (int i = 0; i < count; ++i)
            job(i);
        return;
    }
    {
        const std::scoped_lock lock(m_Mutex);
        m_Job = &job;
        m_Count = count;
        m_Next = 0;
        ++m_Round;
    }
    m_Wake.notify_all();
    Take(job, count);
    std::unique_lock lock(m_Mutex);
    // The caller's Take has ended, so every number is taken, and one still in work belongs to a
    // helper counted in m_Busy. Returning sooner would leave that helper with a dangling job.
    m_Done.wait(lock, [this] { return m_Busy == 0; });
    // A helper that wakes only now finds nothing to take.
    m_Job = nullptr;
}

void PaintCrew::Help(const std::stop_token& stop) {
    std::uint64_t seen = 0;
    while (true) {
        std::unique_lock lock(m_Mutex);
        if (!m_Wake.wait(lock, stop, [&] { return m_Round != seen && m_Job; }))
            return;
        seen = m_Round;
        const std::function<void(int)>& job = *m_Job;
        const int count = m_Count;
        ++m_Busy;
        lock.unlock();
        Take(job, count);
        lock.lock();
        --m_Busy;
        lock.unlock();
        m_Done.notify_all();
    }
}

void PaintCrew::Take(const std::function<void(int)>& job, int count) {
    for (int i = m_Next.fetch_add(1); i < count; i = m_Next.fetch_add(1))
        job(i);
}

} // namespace Engine
