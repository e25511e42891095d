/*
 * Gives the request sources a common set of includes and short names for the singletons they work
 * on. Record() returns a reference into the player data, so an assignment through it changes the
 * live record at once, but storing it still takes a SaveGameData call.
 */
#pragma once

// What the source files of NetworkManager's requests have in common.

#include "engine/base/Log.h"
#include "framework/Shortcuts.h"
#include "framework/core/GameManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"
#include "player/PlayerEvents.h"
#include "player/SaveBatch.h"
#include "player/TableManager.h"
#include "player/network/UpdatePacket.h"

namespace Requests {

using GameTime::Now;

inline DataManager& Player() {
    return DataManager::Instance();
}

inline GAME_DATA& Record() {
    return Player().UserData();
}

inline TableManager& Tables() {
    return TableManager::Instance();
}

inline GameManager& Screens() {
    return GameManager::Instance();
}

inline PlayerEvents& Services() {
    return PlayerEvents::Instance();
}

inline ITEM_DATA Rubies(int qty) {
    return {Constants::kITEM_RUBY, qty};
}

} // namespace Requests
