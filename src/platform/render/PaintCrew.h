#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// Threads that take the bands of a large repaint side by side with the one that asks, since a whole screen painted
/// on one core takes most of a frame.
class PaintCrew {
public:
    /// With no helpers every job runs on the caller's thread.
    explicit PaintCrew(unsigned helpers = DefaultHelpers());
    PaintCrew(const PaintCrew&) = delete;
    PaintCrew& operator=(const PaintCrew&) = delete;

    /// Calls job with each number below count, once, on this thread and the helpers, and returns when all are done.
    void Run(int count, const std::function<void(int)>& job);

    /// A painter a core, up to four: beyond that the bands mostly wait on memory.
    static unsigned DefaultHelpers();

    /// Below this many pixels, waking the helpers costs more than they save.
    static constexpr int kPixelsWorthSharing = 256 * 256;

private:
    void Help(const std::stop_token& stop);
    void Take(const std::function<void(int)>& job, int count);

    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::condition_variable m_Done;
    const std::function<void(int)>* m_Job = nullptr;
    int m_Count = 0;
    std::uint64_t m_Round = 0;
    int m_Busy = 0; ///< Helpers that have taken the current job and not yet let go of it.
    std::atomic<int> m_Next{0};
    /// Last, so that the helpers are stopped and joined before what they use goes.
    std::vector<std::jthread> m_Helpers;
};

} // namespace Engine
