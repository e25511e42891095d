#pragma once

#include "framework/Constants.h"

#include <boost/describe/class.hpp>

#include <array>
#include <map>

/// An item and a quantity: the unit of inventory, rewards and prices.
struct ITEM_DATA {
    int ITEM_CODE = 0;
    int QTY = 0;

    bool operator==(const ITEM_DATA&) const = default;
};
BOOST_DESCRIBE_STRUCT(ITEM_DATA, (), (ITEM_CODE, QTY))

inline bool IsRandomBox(const ITEM_DATA& item) {
    return item.ITEM_CODE == Constants::kITEM_PUZZLE_RND_BOX || item.ITEM_CODE == Constants::kITEM_GIFT_RND_BOX;
}

/// Quantities by item code.
using ItemCounts = std::map<int, int>;

/// The five main characters. A character's code is also the item that holds the player's affection points.
enum kCHAR_CODE : int { CHAR_101 = 101, CHAR_102, CHAR_103, CHAR_104, CHAR_105 };
inline constexpr std::array<int, 5> kCharacterCodes{CHAR_101, CHAR_102, CHAR_103, CHAR_104, CHAR_105};
