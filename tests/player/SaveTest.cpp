/*
 * Checks how the player's save and settings are loaded, repaired, stored and backed up. The tests
 * write raw text, a record or settings into the key-value store, sign in or initialise, and then
 * read the store back instead of trusting the record in memory. GAME_DATA holds the current save
 * and GAME_DATA_BAK the one before it, which is why the number of saves a request makes matters.
 * Sign-in has to come before a request that is meant to be stored.
 */
#include "PlayerTest.h"

#include "engine/json/JsonTree.h"
#include "engine/storage/KeyValueStore.h"
#include "player/SaveBatch.h"

namespace Testing {
namespace {

/// Every field, under the name that players' saves have it, with a value other than its default.
constexpr const char* kFullSave =
    R"({"DT": 1, "ACTIVE_DT": 2, "GET_ALL_DT": 3, "ENDING_LIST": [4], "CRITICAL_LIST": [5, 5],
    "DLC": [6], "LAST_EPISODE_INDEX": 7, "UNLOCK_CHAPTER_INDEX": 8, "IS_REVIEW": true,
    "USED_ITEMS": [{"ITEM_CODE": 9, "QTY": 10}], "ITEMS": [{"ITEM_CODE": 11, "QTY": -12}], "RND_BOX_LIST": [13],
    "GIFTS": {"101": [2000, 2005]}, "EQUIP_CLOTHES_CODE": 14, "EQUIP_ACC_CODE": 15, "ATTENDANCE_DT": 1799571600000,
    "LIMITED_AD_VIEW": 16, "QUEST": {"INDEX": 17, "EDDT": 18, "AD_EDDT": 19}, "NICK": "小\"雨", "PREV_NICK": "p",
    "SPINOFF": [20], "ROUND_OF_EPISODE": 21, "SHARED_CLOTHES": {"22": 0}, "SHARED_INSTAGRAM_CLOTHES": {"23": 0},
    "SHARED_ILLU": {"24": 0}, "SHARED_INSTAGRAM_ILLU": {"25": 0},
    "USED_COUPON_DATA": [{"DT": 26, "CODE": "c", "TYPE": 27}], "TWITTER_FOLLOW": 28, "FACEBOOK_LIKE": 29,
    "MAIL": [{"MAIL_ID": 30, "TITLE": "t", "MESSAGE": "m", "STDT": 31, "EDDT": 32, "OPEN_DT": 33, "OBTAIN_DT": 34,
              "REWARD": [{"ITEM_CODE": 35, "QTY": 36}], "TYPE": 2, "PAYLOAD": "p", "TRANSACTION_ID": "i", "PID": 37,
              "OpenURL": "u", "LOCALIZATION": [{"LANGUAGE": "l", "TITLE": "t", "MESSAGE": "m", "OPEN_URL": "u"}]}],
    "TRUE_ENDING": 1, "COMPLETE_TRUE_ENDING": 1, "REWARD_PUZZLE": 1, "SHARED_PUZZLE": 1, "SHARED_INSTAGRAM_PUZZLE": 1,
    "CROSS_PROMOTION": ["x"], "PAYLOAD": "p", "SHOP_AD_DT": 38, "HINT_AD_DT": 39, "ADID": "a", "IDFA": "i",
    "PUSH_TOKEN": "t", "DAILY_REWARD": {"PID": 40, "EDDT": 41, "OBTAIN_DT": 42},
    "DM": {"TUTORIAL": 43, "CHARACTER": [{"CHAR_CODE": 1, "QTY": 44, "GROUP": 2, "ORDER": 3,
                                          "SELECT": [{"SELECT_INDEX": 45, "DT": 46}]}],
           "PURCHASE": [{"INDEX": 47, "DT": 48}], "STORY": [{"INDEX": 49, "DT": 50}]},
    "AD": {"AD_VIEW_IS_COUNT": 51, "AD_COMPLETE_IS_COUNT": 52, "AD_VIEW_RV_COUNT": 53, "AD_COMPLETE_RV_COUNT": 54},
    "OFFERWALL": {"OFFERWALL_COMPLETE_COUNT": 55}, "IS_DO_NOT_SELL": true,
    "CARD": {"CARD_INFO": [{"INDEX": 56, "LEVEL": 2, "EXP": 1, "ORDER": 3, "IS_CHECK": true}],
             "STORY": [{"INDEX": 57, "DT": 58}], "TUTORIAL": 59},
    "IS_BAN": true})";

// The restart comes between saving and comparing, so the result has passed through the stored text
// and not just through memory. Both sides are compared as parsed trees: a field that the mapping
// drops, renames or resets to its default shows up as a difference, while the layout of the text
// does not matter.
TEST_F(PlayerTest, EveryFieldSurvivesALoadASaveAndARestart) {
    Store().SetString("GAME_DATA", kFullSave);
    Network().ReqSignIn(kLOGIN_TYPE::Google);
    Player().SaveGameData();
    Restart();
    EXPECT_EQ(Json::parse(Store().GetString("GAME_DATA")), Json::parse(kFullSave));
    EXPECT_EQ(StoredSettings(Store()).LOGIN_TYPE, kLOGIN_TYPE::Google);
}

// Unknown keys, a null object and a number written as text are tolerated. A wrong type for a list,
// a quantity or gift key that is no number, a number too large for its field, cut-off text, and a
// root that is no object each reject the whole save, and the backup is loaded in its place.
TEST_F(PlayerTest, AnOddSaveLoadsOrFallsBackToItsBackup) {
    AllowLog("The stored GAME_DATA cannot be read");
    const struct {
        const char* text;
        const char* nick;
    } cases[] = {
        {R"({"NICK": "main"})", "main"},
        {R"({"NICK": "main", "FUTURE": [1], "QUEST": {"NEW": 2}, "DM": null, "ATTENDANCE_DT": "12"})", "main"},
        {R"({"NICK": "main", "ITEMS": 3})", "backup"},
        {R"({"NICK": "main", "ITEMS": [{"QTY": "many"}]})", "backup"},
        {R"({"NICK": "main", "GIFTS": {"her": []}})", "backup"},
        {R"({"NICK": "main", "LAST_EPISODE_INDEX": 1e30})", "backup"},
        {R"({"NICK": "ma)", "backup"},
        {"[]", "backup"},
        {"null", "backup"},
        {"", "backup"},
    };
    for (const auto& test : cases) {
        // Both keys are written again for each case, since the sign-in of the case before has
        // stored a save of its own.
        Store().SetString("GAME_DATA", test.text);
        Store().SetString("GAME_DATA_BAK", R"({"NICK": "backup"})");
        Network().ReqSignIn(kLOGIN_TYPE::Guest);
        EXPECT_EQ(Stored().NICK, test.nick) << test.text;
        // None of the texts has a PAYLOAD, so a value here shows that sign-in supplied one and
        // stored it, whichever copy was loaded.
        EXPECT_NE(Stored().PAYLOAD, "") << test.text;
    }
}

// A save moves the previous text into the backup. If a transaction saved twice, the backup would
// hold the state between its two steps, so finding the text from before the transaction there
// proves that it saved once.
TEST_F(PlayerTest, ATransactionIsOneSaveSoItsBackupNeverHoldsHalfOfIt) {
    const std::pair<const char*, Action> cases[] = {
        {"a quest's speed-up", [] { Network().ReqReductionQuestByRuby(5, {}); }},
        {"a purchase and its goods", [] { Network().OnPurchase("1072", "", kNow, {}); }},
        {"a request from a callback", [] { Network().ReqUseItem(kRuby, 1, [] { Network().ReqAdViewRvCount(); }); }},
        {"a screen's own batch",
         [] {
             // Lives until the lambda returns, so both calls below fall within one batch and end
             // in a single save.
             const SaveBatch batch;
             Network().UnlockChapterWithRuby(3, 500);
             Player().IvroUnlockEpisode(4);
         }},
    };
    for (const auto& [name, transaction] : cases) {
        SignInAs({.UNLOCK_CHAPTER_INDEX = 2, .ITEMS = {{kRuby, 1000}}, .QUEST = {.EDDT = kNow + GameTime::kHour}});
        // Read after sign-in, so that whatever sign-in stores is not counted as part of the
        // transaction.
        const std::string before = Store().GetString("GAME_DATA");
        transaction();
        EXPECT_EQ(Store().GetString("GAME_DATA_BAK"), before) << name;
        // The store must also match the record in memory, or the single save came too early and
        // missed a later change.
        EXPECT_EQ(Store().GetString("GAME_DATA"), Player().GetGameDataToJson()) << name;
    }
}

// Both values sit at the edge of their type. The smallest 64-bit end time must still give a
// negative remaining time and not wrap round to a positive one, and one more hint on top of the
// largest int must leave the count at that largest value.
TEST_F(PlayerTest, AQuestCanEndWhateverItsRewardAddsUpTo) {
    constexpr int kMost = std::numeric_limits<int>::max();
    ExpectLog("GAME_DATA: EDDT is out of all proportion");
    SignInAs({.ITEMS = {{kHint, kMost}}, .QUEST = {.EDDT = std::numeric_limits<std::int64_t>::min()}});
    EXPECT_LT(Player().TryGetQuestRemainTime().value(), 0);
    Network().ReqEndQuest(501, {kHint, 1}, {});
    EXPECT_EQ(Stored().QUEST.EDDT, 0);
    EXPECT_EQ(CountOf(Stored().ITEMS, kHint), kMost);
}

TEST_F(PlayerTest, ARequestBeforeSignInLeavesTheStoredSaveAlone) {
    ExpectLog("Nothing is saved before sign-in");
    // Writes the save without signing in, so the request below meets a player that has not been
    // loaded and must not overwrite "Wren" with an empty record.
    PrepareSave(Store(), {.NICK = "Wren"});
    Network().ReqAdViewRvCount();
    EXPECT_EQ(Stored().NICK, "Wren");
}

TEST_F(PlayerTest, TheUnlockedChapterMovesIntoTheSaveOnce) {
    constexpr std::string_view kKey = DataManager::kIVRO_PREF_UNLOCK_CHAPTER;
    const struct {
        int saved, legacy, expected;
    } cases[] = {{0, 5, 5}, {0, -1, 2}, {3, 5, 3}};
    // A saved 0 means that the chapter has not been moved yet: a legacy 5 is taken over, a legacy
    // -1 gives 2 instead, and the old key is deleted. With 3 already saved, the legacy 5 is
    // ignored and its key stays.
    for (const auto& test : cases) {
        Store().SetInt(kKey, test.legacy);
        SignInAs({.UNLOCK_CHAPTER_INDEX = test.saved});
        EXPECT_EQ(Stored().UNLOCK_CHAPTER_INDEX, test.expected);
        EXPECT_EQ(Store().HasKey(kKey), test.saved > 0);
    }
    // The last case left the chapter at 3. Unlocking 4 raises it, unlocking 2 afterwards does not
    // lower it, and 5 stays locked.
    Player().IvroUnlockEpisode(4);
    Player().IvroUnlockEpisode(2);
    EXPECT_EQ(Stored().UNLOCK_CHAPTER_INDEX, 4);
    EXPECT_FALSE(Player().IvroIsEpisodeUnlocked(5));
}

// Without AUTO_LOGIN the type is None, even for a guest. With it, guest wins over Facebook, and
// Google is what remains when neither flag is set.
TEST_F(PlayerTest, OldSettingsGetALoginType) {
    const std::pair<CONFIG_DATA, kLOGIN_TYPE> cases[] = {
        {{.IS_GUEST = true, .AUTO_LOGIN = true, .USE_FACEBOOK = true}, kLOGIN_TYPE::Guest},
        {{.AUTO_LOGIN = true, .USE_FACEBOOK = true}, kLOGIN_TYPE::Facebook},
        {{.AUTO_LOGIN = true}, kLOGIN_TYPE::Google},
        {{.IS_GUEST = true}, kLOGIN_TYPE::None}};
    for (const auto& [settings, type] : cases) {
        PrepareSettings(Store(), settings);
        Player().Initialization();
        EXPECT_EQ(StoredSettings(Store()).LOGIN_TYPE, type);
    }
}

TEST_F(PlayerTest, SignInTellsTheFronts) {
    Network().ReqSignIn(kLOGIN_TYPE::Guest);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("new user"));
    // The second sign-in finds a save, so "new user" is not heard again; the item that removes
    // advertisements is what causes "ads off".
    PrepareSave(Store(), {.ITEMS = {{Constants::kITEM_REMOVE_AD, 1}}, .ATTENDANCE_DT = 1});
    Network().ReqSignIn(kLOGIN_TYPE::Guest);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("ads off"));
}

} // namespace
} // namespace Testing
