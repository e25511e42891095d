#pragma once

// What the game's code takes for granted about the design tables, by subject. docs/tables.md says it in words.

#include "framework/Constants.h"
#include "pack/tables/Inspector.h"

#include <array>

namespace Pack::Tables {

/// Items that the code knows without a row in ITEM.
inline constexpr std::array kBuiltInItems{Constants::kITEM_HINT, Constants::kITEM_TICKET, Constants::kITEM_RUBY,
                                          Constants::kITEM_REMOVE_AD};
inline constexpr std::array kRandomBoxes{Constants::kITEM_PUZZLE_RND_BOX, Constants::kITEM_GIFT_RND_BOX};

/// Codes double as text ids: each must have its text, and mean one thing only.
void CheckNumberSpace(const Design& design, Inspector& inspect);
/// Items, costumes, boxes and the rewards of quests and the puzzle.
void CheckItems(const Design& design, Inspector& inspect);
/// The shop, and the events that advertise it.
void CheckShop(const Design& design, Inspector& inspect);
void CheckChats(const Design& design, Inspector& inspect);
void CheckCards(const Design& design, Inspector& inspect);
/// Banners, DLC, memories, achievements and the lobby's tutorial.
void CheckLobby(const Design& design, Inspector& inspect);
/// The value table, and whether a reader can afford the main line.
void CheckBalance(const Design& design, Inspector& inspect);

/// Whether the shop lists the row at all. It has two tabs, and sells nothing for cash.
bool IsOnSale(const SHOP_DATA& row);
bool Holds(const std::vector<ITEM_DATA>& items, int code);

} // namespace Pack::Tables
