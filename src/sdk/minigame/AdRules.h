#pragma once

#include "sdk/minigame/AdvertParams.h"
#include "sdk/minigame/MggAdType.h"

#include <vector>

namespace ZovSDK {

using AdIds = std::vector<std::string>;

/// The advertisement rules in force: what the configurations so far add up to. Everything is off before the first.
struct AdRules {
    /// Takes each section and list that the configuration has, and keeps the others.
    void Apply(const AdvertParams& params);

    /// Whether the kind's loader is to be started and may show.
    bool IsOn(MggAdType kind) const;
    /// The ids that the kind's loader goes through. Some kinds have none.
    AdIds IdsOf(MggAdType kind) const;

    bool isAdSwitch = false;
    AdvertParams::AdSwitch switches;
    AdvertParams::AdBannerControl banner{.refreshRate = 30};
    /// How often an interstitial may show; intervalTime is in seconds.
    AdvertParams::AdIntersControl interstitial;
    /// The weights with which an interstitial's kind is drawn.
    AdvertParams::AdCombineControl weights;
    /// An interstitial's delay lies between ejectionTime and ejectionEndTime, in milliseconds.
    AdvertParams::AdCombineDelayed delay;
    /// How often a hidden video may show; intervalTime is in seconds.
    AdvertParams::AdIncentiveVideoControl hiddenVideo;

    AdIds bannerAdvertId, intersAdvertId, incentiveVideoAdvertId;
    AdIds nativeBannerAdvertId, nativeIntersAdvertId, nativeBigPictureAdvertId, floatIconAdvertId;
};

void shuffleIds(AdIds& ids);

} // namespace ZovSDK
