#pragma once

#include "player/tables/RowParts.h"

/// What a gift does.
struct GiftItemData {
    int STORY_INDEX = 0;
    int TARGET = 0; ///< The character it suits; 0 for any.
    int QTY = 0;    ///< Affection gained.
};
BOOST_DESCRIBE_STRUCT(GiftItemData, (), (STORY_INDEX, TARGET, QTY))

/// One kind of item.
struct ItemTableData {
    enum class kTYPE { Gift = 1, Puzzle = 9, RandomPuzzleBox, RandomGiftBox, SelectGiftBox, DMIllust, Card };

    int ITEM_CODE = 0;
    kTYPE TYPE{};
    bool DUPLICATE = false; ///< It may be granted again while it is held.
    GiftItemData GIFT_ITEM;
};
BOOST_DESCRIBE_STRUCT(ItemTableData, (), (ITEM_CODE, TYPE, DUPLICATE, GIFT_ITEM))

/// Clothes or an accessory.
struct CostumeTableData {
    int ITEM_CODE = 0;
    bool ACCESSORY = false;
    ItemQtyData PAY; ///< Empty when it is not sold.
};
BOOST_DESCRIBE_STRUCT(CostumeTableData, (), (ITEM_CODE, ACCESSORY, PAY))

/// One thing that a random box may hold.
struct GachaRewardTableData {
    int GACHA_ITEM_CODE = 0;
    int PROB = 0; ///< Its weight among the rows of the box.
    int ITEM_CODE = 0;
    int QTY = 0;
};
BOOST_DESCRIBE_STRUCT(GachaRewardTableData, (), (GACHA_ITEM_CODE, PROB, ITEM_CODE, QTY))

/// One thing that a quest at a hallway place may bring.
struct QuestData {
    int INDEX = 0; ///< The place.
    int PROB = 0;  ///< Its weight among the rows of the place.
    ItemQtyData REWARD;
};
BOOST_DESCRIBE_STRUCT(QuestData, (), (INDEX, PROB, REWARD))

/// One item of a one-time reward, such as the completed puzzle's.
struct EVENT_REWARD_DATA {
    int INDEX = 0;
    int ITEM_CODE = 0;
    int QTY = 0;
};
BOOST_DESCRIBE_STRUCT(EVENT_REWARD_DATA, (), (INDEX, ITEM_CODE, QTY))
