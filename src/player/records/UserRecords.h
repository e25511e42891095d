#pragma once

// The parts of the save record. Every time is a game time, and 0 means "never".

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

/// The hallway quest.
struct UserQuestData {
    int INDEX = 0;            ///< The place.
    std::int64_t EDDT = 0;    ///< When the running quest ends; 0 while none runs.
    std::int64_t AD_EDDT = 0; ///< When a video may next shorten the quest or change the place.
};
BOOST_DESCRIBE_STRUCT(UserQuestData, (), (INDEX, EDDT, AD_EDDT))

/// The term of the daily-reward product.
struct UserDailyRewardData {
    int PID = 0;
    std::int64_t EDDT = 0;
    std::int64_t OBTAIN_DT = 0; ///< The last claim.
};
BOOST_DESCRIBE_STRUCT(UserDailyRewardData, (), (PID, EDDT, OBTAIN_DT))

/// A finished chat or card story.
struct UserStoryData {
    int INDEX = 0;
    std::int64_t DT = 0;
};
BOOST_DESCRIBE_STRUCT(UserStoryData, (), (INDEX, DT))

/// An answer that the player gave in a chat.
struct UserDMSelectData {
    int SELECT_INDEX = 0;
    std::int64_t DT = 0;
};
BOOST_DESCRIBE_STRUCT(UserDMSelectData, (), (SELECT_INDEX, DT))

/// How far the chats with one character have come.
struct UserDMCharacterData {
    int CHAR_CODE = 0;
    int QTY = 0; ///< Affection.
    int GROUP = 1;
    int ORDER = 1;
    std::vector<UserDMSelectData> SELECT;
};
BOOST_DESCRIBE_STRUCT(UserDMCharacterData, (), (CHAR_CODE, QTY, GROUP, ORDER, SELECT))

/// A chat story opened with rubies.
struct UserDMPurchaseData {
    int INDEX = 0;
    std::int64_t DT = 0;
};
BOOST_DESCRIBE_STRUCT(UserDMPurchaseData, (), (INDEX, DT))

/// All chat progress.
struct UserDMData {
    std::int64_t TUTORIAL = 0;
    std::vector<UserDMCharacterData> CHARACTER;
    std::vector<UserDMPurchaseData> PURCHASE;
    std::vector<UserStoryData> STORY;
};
BOOST_DESCRIBE_STRUCT(UserDMData, (), (TUTORIAL, CHARACTER, PURCHASE, STORY))

/// Interstitials (IS) and rewarded videos (RV) shown and completed.
struct UserAdData {
    int AD_VIEW_IS_COUNT = 0;
    int AD_COMPLETE_IS_COUNT = 0;
    int AD_VIEW_RV_COUNT = 0;
    int AD_COMPLETE_RV_COUNT = 0;
};
BOOST_DESCRIBE_STRUCT(UserAdData, (), (AD_VIEW_IS_COUNT, AD_COMPLETE_IS_COUNT, AD_VIEW_RV_COUNT, AD_COMPLETE_RV_COUNT))

/// Offerwall rewards taken.
struct UserOfferwallData {
    int OFFERWALL_COMPLETE_COUNT = 0;
};
BOOST_DESCRIBE_STRUCT(UserOfferwallData, (), (OFFERWALL_COMPLETE_COUNT))

/// One card of the collection.
struct UserCardInfoData {
    int INDEX = 0; ///< The card's item code.
    int LEVEL = 0;
    int EXP = 0;           ///< Within the level.
    int ORDER = 0;         ///< Which of its stories comes next.
    bool IS_CHECK = false; ///< The player has looked at it.
};
BOOST_DESCRIBE_STRUCT(UserCardInfoData, (), (INDEX, LEVEL, EXP, ORDER, IS_CHECK))

/// The card collection.
struct UserCardData {
    std::vector<UserCardInfoData> CARD_INFO;
    std::vector<UserStoryData> STORY;
    std::int64_t TUTORIAL = 0;
};
BOOST_DESCRIBE_STRUCT(UserCardData, (), (CARD_INFO, STORY, TUTORIAL))
