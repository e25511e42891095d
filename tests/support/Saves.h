#pragma once

// Preparing a player before the game starts, and seeing what the game has stored:
//
//     PrepareSave(Store(), {.LAST_EPISODE_INDEX = 4, .ITEMS = {{Constants::kITEM_RUBY, 500}}});
//     Start();
//     ...
//     EXPECT_EQ(CountOf(StoredSave(Store()).ITEMS, Constants::kITEM_RUBY), 300);

#include "player/records/ConfigData.h"
#include "player/records/GameData.h"

namespace Engine {
class KeyValueStore;
} // namespace Engine

namespace Testing {

void PrepareSave(Engine::KeyValueStore& store, const GAME_DATA& record);
void PrepareSettings(Engine::KeyValueStore& store, const CONFIG_DATA& settings);

/// What the next start would load, whatever the game holds in memory. The test fails when there is no such record.
GAME_DATA StoredSave(const Engine::KeyValueStore& store, std::string_view key = "GAME_DATA");
CONFIG_DATA StoredSettings(const Engine::KeyValueStore& store);

/// 0 for an item that is not listed.
int CountOf(const std::vector<ITEM_DATA>& items, int itemCode);

} // namespace Testing
