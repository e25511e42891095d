#pragma once

#include "player/DataManager.h"
#include "player/GameTime.h"

#include <algorithm>
#include <limits>

/// The hallway's countdowns. They read the game clock instead of counting frames, and so keep up with time away.
namespace QuestClock {

/// Rounded up, so that it reaches 0 only when the time has come. A time that is not set has come.
inline int SecondsUntil(std::int64_t time) {
    const std::int64_t now = GameTime::Now();
    if (time <= now)
        return 0;
    const std::int64_t seconds = (time - now - 1) / GameTime::kSecond + 1;
    return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

inline int SecondsOfWork() {
    return SecondsUntil(DataManager::Instance().UserQuestData().EDDT);
}

inline int SecondsUntilVideo() {
    return SecondsUntil(DataManager::Instance().UserQuestData().AD_EDDT);
}

} // namespace QuestClock
