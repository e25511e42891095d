#pragma once

#include "engine/runtime/Time.h"

namespace Yarrow8 {

/// Adds up frame times, for whatever an Update does once a second.
class SecondTicker {
public:
    /// Call it once a frame. True when a second has been completed; what is over counts towards the next.
    bool Advance() {
        m_Elapsed += Engine::Time::Delta();
        if (m_Elapsed < 1)
            return false;
        m_Elapsed -= 1;
        return true;
    }
    void Reset() { m_Elapsed = 0; }

private:
    float m_Elapsed = 0;
};

} // namespace Yarrow8
