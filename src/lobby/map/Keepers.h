#pragma once

#include "framework/Shortcuts.h"
#include "player/scenario/EpisodeType.h"

/// A keeper's name, by a code from 101 to 105.
inline std::string KeeperName(int charCode) {
    return BundleText(charCode % 100);
}

/// Patrols and night watches are steps of the main line, spent with a keeper who is chosen on the map.
inline bool IsWatchDuty(kEPISODE_TYPE type) {
    return type == kEPISODE_TYPE::Patrol || type == kEPISODE_TYPE::NightWatch;
}
