#pragma once

#include "player/tables/RowParts.h"

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

/// One tab of the card list.
struct CardCharacterData {
    int CHAR_CODE = 0;
    std::string IMAGE_NAME;
};
BOOST_DESCRIBE_STRUCT(CardCharacterData, (), (CHAR_CODE, IMAGE_NAME))

/// One card. Its two lists have an entry for each level that can be left, level 1 first.
struct CardInfoData {
    enum class kRAREITY { SSR = 1, SR, R, N };
    BOOST_DESCRIBE_NESTED_ENUM(kRAREITY, SSR, SR, R, N)

    int ITEM_CODE = 0;
    int CHARACTER = 0;
    kRAREITY RAREITY{};
    int MAX = 0;
    std::vector<QtyData> EXP;      ///< QTY is the experience needed.
    std::vector<QtyData> MATERIAL; ///< INDEX names a CardMaterialData.
};
BOOST_DESCRIBE_STRUCT(CardInfoData, (), (ITEM_CODE, CHARACTER, RAREITY, MAX, EXP, MATERIAL))

/// The items that a card takes as experience at some level.
struct CardMaterialData {
    int INDEX = 0;
    std::vector<ItemQtyData> MATERIAL;
};
BOOST_DESCRIBE_STRUCT(CardMaterialData, (), (INDEX, MATERIAL))

/// One card story.
struct CardStorySeqData {
    int INDEX = 0;
    std::string STORY_NAME;
    std::string SCRIPT_NAME;
    GroupData GROUP; ///< The card, and the story's order among its stories.
    int IF = 0;      ///< The card level needed.
};
BOOST_DESCRIBE_STRUCT(CardStorySeqData, (), (INDEX, STORY_NAME, SCRIPT_NAME, GROUP, IF))

/// One step of the card tutorial.
struct CardTutorialData {
    int INDEX = 0;
    std::string ILLUST;
    int SCRIPT = 0;
    ArrowData ARROW;
    bool EVENT = false;
    std::vector<QtyData> REWARD;
};
BOOST_DESCRIBE_STRUCT(CardTutorialData, (), (INDEX, ILLUST, SCRIPT, ARROW, EVENT, REWARD))
