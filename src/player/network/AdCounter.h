#pragma once

#include "player/records/UserRecords.h"

class UpdatePacket;

/// One of the save's four advertisement counters.
struct AdCounter {
    const char* name;
    int UserAdData::* field;
    bool isRewardedVideo;
    bool isComplete;

    /// Raises it in the save at once, and names the new count in the packet.
    void Raise(UpdatePacket& packet) const;
    /// Tells analytics.
    void Report() const;
};

inline constexpr AdCounter kInterstitialShown{"AD_VIEW_IS_COUNT", &UserAdData::AD_VIEW_IS_COUNT, false, false};
inline constexpr AdCounter kInterstitialCompleted{"AD_COMPLETE_IS_COUNT", &UserAdData::AD_COMPLETE_IS_COUNT, false,
                                                  true};
inline constexpr AdCounter kVideoShown{"AD_VIEW_RV_COUNT", &UserAdData::AD_VIEW_RV_COUNT, true, false};
inline constexpr AdCounter kVideoCompleted{"AD_COMPLETE_RV_COUNT", &UserAdData::AD_COMPLETE_RV_COUNT, true, true};
