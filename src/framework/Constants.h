#pragma once

#include <string_view>

enum class kITEM_TYPE { Puzzle = 9 };

/// The fixed values that all modules share. Template paths are in core/ScreenCatalogue.h.
namespace Constants {

inline constexpr int kVERSION_CODE = 141;
inline constexpr int kNONE = -1; ///< No index, no code.

inline constexpr int kEVENT_PUZZLE = 1;          ///< The event-reward row for a completed puzzle.
inline constexpr int kTRUE_ENDING_CONDITION = 3; ///< Character endings needed for the true ending.
inline constexpr float kFAST_AUTO = 0.1F;
inline constexpr std::string_view kPAY_LOAD = "Yarrow8GlimmerFolk";
inline constexpr std::string_view kBUNDLE_TEXTURE_ILLUSTRATION = "Textures/Illustration/";
inline constexpr int kSCRIPT_TYPE_CRITICAL = 9;
inline constexpr int kPROL_INDEX = 1;                 ///< The prologue's row in the episode catalogue.
inline constexpr int kNICK_INPUT_DIRECTION_INDEX = 2; ///< The episode that asks for the nickname,
inline constexpr int kNICK_INPUT_SCRIPT_INDEX = 66;   ///< and the line at which it does.
inline constexpr int kREPLACE_USER_NICK = 18;         ///< The speaker code that stands for the player.
inline constexpr int kCHAR_INDEX_ZE = 3;
inline constexpr int kSHOP_REMOVE_ADS_INDEX = 7050;

inline constexpr int kERROR_NONE = 0;
inline constexpr int kERROR_DUPLICATE_ACCESS = 1000;

// Button captions, in both text tables.
inline constexpr int kTEXT_CONFIRM = 600001;
inline constexpr int kTEXT_CANCEL = 600002;

// Item codes.
inline constexpr int kITEM_GIFT_ZA = 2000;
inline constexpr int kITEM_GIFT_ZC = 2001;
inline constexpr int kITEM_GIFT_ZD = 2002;
inline constexpr int kITEM_GIFT_ZF = 2003;
inline constexpr int kITEM_GIFT_ZG = 2004;
inline constexpr int kITEM_GIFT_ALL_1 = 2005;
inline constexpr int kITEM_GIFT_ALL_2 = 2006;
inline constexpr int kITEM_HINT = 3000;
inline constexpr int kITEM_TICKET = 4000;
inline constexpr int kITEM_RUBY = 5001;
inline constexpr int kITEM_REMOVE_AD = 6000;
inline constexpr int kITEM_PUZZLE_RND_BOX = 9110;
inline constexpr int kITEM_GIFT_RND_BOX = 9111;
inline constexpr int kITEM_GIFT_SELECT_BOX = 9112;

// Rows of the VALUE table. Durations are seconds unless they say otherwise.
inline constexpr int kIVALUE_FIRST_ATTENDANCE = 1;
inline constexpr int kIVALUE_DEFAULT_ATTENDANCE = 2;
inline constexpr int kIVALUE_FIRST_AD_ATTENDANCE = 3;
inline constexpr int kIVALUE_AD_ATTENDANCE = 4;
inline constexpr int kIVALUE_ADS_REWARD_RUBY = 10;
inline constexpr int kIVALUE_DAILY_ADS_COUNT = 11;
inline constexpr int kIVALUE_START_INTERSTITIAL_AD = 12;
inline constexpr int kIVALUE_RATE_INTERSTITIAL_AD = 13;
inline constexpr int kIVALUE_QUEST_LEAD_SEC = 20;
inline constexpr int kIVALUE_QUEST_REDUCTION_SEC_FOR_RUBY = 21;
inline constexpr int kIVALUE_QUEST_REDUCTION_PRICE = 22;
inline constexpr int kIVALUE_QUEST_REDUCTION_SEC_FOR_AD = 23;
inline constexpr int kIVALUE_QUEST_CHANGE_PRICE = 25;
inline constexpr int kIVALUE_QUEST_CHANGE_AD_VIEW_DELAY = 26;
inline constexpr int kIVALUE_SHARED_CLOTHES_REWARD = 30;
inline constexpr int kIVALUE_SHARED_ILLU_REWARD = 31;
inline constexpr int kIVALUE_PATROL_APPEAL = 40;
inline constexpr int kIVALUE_PRECAUTION_APPEAL = 41; ///< Affection for a night watch.
inline constexpr int kIVALUE_PUZZLE_NEED_QTY = 42;
inline constexpr int kIVALUE_PUZZLE_CHANGE_REWARD = 43;
inline constexpr int kIVALUE_SHARED_PUZZLE_REWARD = 44;
inline constexpr int kIVALUE_AD_DELAY = 50;
inline constexpr int kIVALUE_EPISODE_REWARD = 60;
inline constexpr int kIVALUE_DM_TUTORIAL_REWARD = 70; ///< An item code.
inline constexpr int kIVALUE_DM_ACTIVE_TIME = 80;     ///< Minutes.
inline constexpr int kIVALUE_CARD_REWARD_RUBY = 81;
inline constexpr int kIVALUE_STORY_AUTO_2X_SPEED = 90;
inline constexpr int kIVALUE_BAN_QTY = 9999999;

// Paths on a game server, which this build does without.
inline constexpr std::string_view kROOT_NOTICES = "NOTICES";
inline constexpr std::string_view kROOT_SERVER = "SERVER_DATA";
inline constexpr std::string_view kROOT_USERS = "USERS";
inline constexpr std::string_view kROOT_PURCHASE_LOG = "PURCHASE_LOG";
inline constexpr std::string_view kROOT_TNK_LOG = "FREE_CHARGE_LOG/TNK";
inline constexpr std::string_view kROOT_METAPS_LOG = "FREE_CHARGE_LOG/METAPS";
inline constexpr std::string_view kROOT_ADPOPCORN_LOG = "FREE_CHARGE_LOG/AD_POP_CORN";
inline constexpr std::string_view kROOT_TAPJOY_LOG = "FREE_CHARGE_LOG/TAPJOY";

// Font names. Labels take theirs from the theme instead.
inline constexpr std::string_view kFONT_ARIAL = "Arial";
inline constexpr std::string_view kFONT_NANUM_B = "NanumSquareB";
inline constexpr std::string_view kFONT_NANUM_EB = "NanumSquareEB";
inline constexpr std::string_view kFONT_NANUM_L = "NanumSquareL";
inline constexpr std::string_view kFONT_NANUM_R = "NanumSquareR";
inline constexpr std::string_view kFONT_NOTOSANSCJK_B = "NotoSansCJKkr-Bold";
inline constexpr std::string_view kFONT_NOTOSANSCJK_EB = "NotoSansCJKkr-Black";
inline constexpr std::string_view kFONT_NOTOSANSCJK_L = "NotoSansCJKkr-Light";
inline constexpr std::string_view kFONT_NOTOSANSCJK_R = "NotoSansCJKkr-Regular";
inline constexpr std::string_view kFONT_NOTOSANSSC_B = "NotoSansSC-Bold";
inline constexpr std::string_view kFONT_NOTOSANSSC_EB = "NotoSansSC-Black";
inline constexpr std::string_view kFONT_NOTOSANSSC_L = "NotoSansSC-Light";
inline constexpr std::string_view kFONT_NOTOSANSSC_R = "NotoSansSC-Regular";

} // namespace Constants
