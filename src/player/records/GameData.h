#pragma once

#include "framework/core/Namespaces.h"
#include "player/records/CouponData.h"
#include "player/records/MailData.h"
#include "player/records/UserRecords.h"

namespace Yarrow8 {

/// The save record. It is stored as JSON under these very names, so a field that is renamed, or left out of the list
/// below, is lost to every player. Times are game times and 0 means "never".
struct GAME_DATA {
    std::int64_t DT = 0;
    std::int64_t ACTIVE_DT = 0; ///< The one time here that is universal.
    std::int64_t GET_ALL_DT = 0;

    std::vector<int> ENDING_LIST; ///< Every finished episode off the main line, endings included.
    std::vector<int> CRITICAL_LIST;
    std::vector<int> DLC;
    int LAST_EPISODE_INDEX = 0;
    int UNLOCK_CHAPTER_INDEX = 0;
    bool IS_REVIEW = false;

    std::vector<ITEM_DATA> USED_ITEMS; ///< All that was ever spent.
    std::vector<ITEM_DATA> ITEMS;
    std::vector<int> RND_BOX_LIST;         ///< Episode rewards that are given only once.
    std::map<int, std::vector<int>> GIFTS; ///< Given in this play-through, by character.
    int EQUIP_CLOTHES_CODE = 0;
    int EQUIP_ACC_CODE = 0;

    std::int64_t ATTENDANCE_DT = 0;
    int LIMITED_AD_VIEW = 0; ///< Shop videos since the last attendance.
    UserQuestData QUEST;
    std::string NICK;
    std::string PREV_NICK;
    std::vector<int> SPINOFF;
    int ROUND_OF_EPISODE = 0; ///< Completed play-throughs.

    // A key in these four says that the reward for sharing was taken.
    std::map<int, std::int64_t> SHARED_CLOTHES;
    std::map<int, std::int64_t> SHARED_INSTAGRAM_CLOTHES;
    std::map<int, std::int64_t> SHARED_ILLU;
    std::map<int, std::int64_t> SHARED_INSTAGRAM_ILLU;

    std::vector<::USED_COUPON_DATA> USED_COUPON_DATA;
    std::int64_t TWITTER_FOLLOW = 0;
    std::int64_t FACEBOOK_LIKE = 0;
    std::vector<MAIL_DATA> MAIL;

    int TRUE_ENDING = 0;
    int COMPLETE_TRUE_ENDING = 0;
    std::int64_t REWARD_PUZZLE = 0;
    std::int64_t SHARED_PUZZLE = 0;
    std::int64_t SHARED_INSTAGRAM_PUZZLE = 0;

    std::vector<std::string> CROSS_PROMOTION;
    std::string PAYLOAD;
    std::int64_t SHOP_AD_DT = 0;
    std::int64_t HINT_AD_DT = 0;
    std::string ADID;
    std::string IDFA;
    std::string PUSH_TOKEN;

    UserDailyRewardData DAILY_REWARD;
    UserDMData DM;
    UserAdData AD;
    UserOfferwallData OFFERWALL;
    bool IS_DO_NOT_SELL = false;
    UserCardData CARD;
    bool IS_BAN = false; ///< More was spent than held.
};
BOOST_DESCRIBE_STRUCT(GAME_DATA, (),
                      (DT, ACTIVE_DT, GET_ALL_DT, ENDING_LIST, CRITICAL_LIST, DLC, LAST_EPISODE_INDEX,
                       UNLOCK_CHAPTER_INDEX, IS_REVIEW, USED_ITEMS, ITEMS, RND_BOX_LIST, GIFTS, EQUIP_CLOTHES_CODE,
                       EQUIP_ACC_CODE, ATTENDANCE_DT, LIMITED_AD_VIEW, QUEST, NICK, PREV_NICK, SPINOFF,
                       ROUND_OF_EPISODE, SHARED_CLOTHES, SHARED_INSTAGRAM_CLOTHES, SHARED_ILLU, SHARED_INSTAGRAM_ILLU,
                       USED_COUPON_DATA, TWITTER_FOLLOW, FACEBOOK_LIKE, MAIL, TRUE_ENDING, COMPLETE_TRUE_ENDING,
                       REWARD_PUZZLE, SHARED_PUZZLE, SHARED_INSTAGRAM_PUZZLE, CROSS_PROMOTION, PAYLOAD, SHOP_AD_DT,
                       HINT_AD_DT, ADID, IDFA, PUSH_TOKEN, DAILY_REWARD, DM, AD, OFFERWALL, IS_DO_NOT_SELL, CARD,
                       IS_BAN))

} // namespace Yarrow8
