#pragma once

#include <deque>

/// Entries that wait for a service with a rate limit. There is no service, so each is dropped when its turn comes.
template <class Entry>
class PacedQueue {
public:
    explicit PacedQueue(float interval) : m_Interval(interval) {}

    void Push(Entry entry) { m_Entries.push_back(std::move(entry)); }
    void Clear() { m_Entries.clear(); }
    std::size_t Size() const { return m_Entries.size(); }

    void Advance(float seconds) {
        if (m_Entries.empty())
            return;
        m_Tick += seconds;
        if (m_Tick < m_Interval)
            return;
        m_Tick -= m_Interval;
        m_Entries.pop_front();
    }

private:
    std::deque<Entry> m_Entries;
    float m_Interval;
    float m_Tick = 0;
};
