/*
 * Checks the questions that the game asks of its tables, clock and player record: what is open,
 * listed, due or drawn at a given moment. Most tests set the game time or edit the record directly
 * and then ask, with no request in between. Limits are tested on both sides, to fix which end of a
 * range is included. Values that depend on the real tables are read from them where possible.
 */
#include "PlayerTest.h"

#include "framework/Shortcuts.h"
#include "player/CharacterConstants.h"
#include "player/EpisodeCatalogue.h"
#include "player/PurchaseCounters.h"

namespace Testing {
namespace {

using namespace GameTime;

bool IsListed(int shopCode) {
    return std::ranges::count(TableManager::Instance().GetShopSaleData(), shopCode, &SHOP_DATA::CODE) > 0;
}

TEST_F(PlayerTest, TheClockIsLocalAndFollowsTheTickNotTheDevice) {
    Platform().GetClock().SetZoneOffsetSeconds(9 * 3600);
    EXPECT_EQ(Now(), kNow + 9 * kHour);
    // The device clock jumps five days, but the game time must advance only by the 2 seconds
    // waited and the 600 away, 602 in all. The 100 milliseconds of leeway allow for frame lengths.
    Platform().GetClock().SetUtcMilliseconds(kNow + 5 * kDay);
    Wait(2);
    Away(600);
    EXPECT_NEAR(Now() - kNow - 9 * kHour, 602 * kSecond, 100);
}

TEST_F(PlayerTest, DailyThingsComeRoundAtLocalMidnight) {
    Platform().GetClock().SetZoneOffsetSeconds(9 * 3600);
    SignInAs({.ATTENDANCE_DT = Now(), .DAILY_REWARD = {.OBTAIN_DT = Now()}});
    // 23:59:59 local time is 14:59:59 in UTC at this offset. Two seconds later a new day has begun
    // locally but not in UTC, so counting days in UTC would fail here.
    SetTimeOfDay(kDay - kSecond);
    EXPECT_FALSE(Player().IsNewAttendance());
    EXPECT_FALSE(Player().IsAvailableTodayDailyReward());
    Wait(2);
    EXPECT_TRUE(Player().IsNewAttendance());
    EXPECT_TRUE(Player().IsAvailableTodayDailyReward());
}

TEST_F(PlayerTest, AQuestsRemainingTimeIsCutTowardsZero) {
    EXPECT_EQ(Player().TryGetQuestRemainTime(), std::nullopt);
    // The result is in whole seconds: 1500 ms gives 1, and -1500 ms gives -1 where rounding down
    // would give -2. Without a quest there is no value at all.
    Player().UserQuestData().EDDT = kNow + 1500;
    EXPECT_EQ(Player().TryGetQuestRemainTime(), 1);
    Player().UserQuestData().EDDT = kNow - 1500;
    EXPECT_EQ(Player().TryGetQuestRemainTime(), -1);
}

TEST_F(PlayerTest, AChatsWindowClosesAtMidnight) {
    const std::int64_t length = Tables().GetValue(Constants::kIVALUE_DM_ACTIVE_TIME) * kMinute;
    const struct {
        int hour;
        std::int64_t time;
        bool isOpen;
    } cases[] = {{1, kHour + 30 * kMinute - 1, false},
                 {1, kHour + 30 * kMinute, true},
                 {1, kHour + 30 * kMinute + length - 1, true},
                 {1, kHour + 30 * kMinute + length, false},
                 {23, kDay - 1, true},
                 {23, 0, false}};
    for (const auto& test : cases) {
        SetTimeOfDay(test.time);
        EXPECT_EQ(Tables().GetIsOpenTimeDM({.HOUR = test.hour, .MINUTE = 30}), test.isOpen) << test.time;
    }
}

TEST_F(PlayerTest, AChatWaitsWhileItIsReachedOpenAndUnbought) {
    // The time comes from the table's first chat for character 1, so the test stays right if that
    // hour is changed.
    const DMStorySeqData first = Tables().GetCharCodeDMStorySeqList(1).at(0);
    SetTimeOfDay(first.HOUR * kHour + first.MINUTE * kMinute);
    EXPECT_TRUE(Player().GetIsUserNewDM(1));
    // 0 asks about all characters together, and an unknown character such as 404 simply has
    // nothing new.
    EXPECT_TRUE(Player().GetIsUserNewDM(0));
    EXPECT_FALSE(Player().GetIsUserNewDM(404));
    Player().UserData().DM.PURCHASE = {{first.INDEX}};
    EXPECT_FALSE(Player().GetIsUserNewDM(1));

    // With the character at group 4 and order 3, a normal chat at order 4 of that group is
    // unlocked. An ending at the same position stays locked, and so does a chat that lists group 5
    // in place of 4.
    Player().UserData().DM.CHARACTER = {{.CHAR_CODE = 1, .GROUP = 4, .ORDER = 3}};
    EXPECT_FALSE(Player().GetIsUserLockDM({.TYPE = DMStorySeqData::kTYPE::Normal, .GROUP = {1, 4}, .ORDER = 4}));
    EXPECT_TRUE(Player().GetIsUserLockDM({.TYPE = DMStorySeqData::kTYPE::Ending, .GROUP = {1, 4}, .ORDER = 4}));
    EXPECT_TRUE(Player().GetIsUserLockDM({.TYPE = DMStorySeqData::kTYPE::Normal, .GROUP = {1, 5}}));
}

// Each step adds a better source for the title: the text for the mail's type, the mail's own
// title, another language's entry and finally the entry in the player's language. The link
// differs, since another language's link does not replace the mail's own.
TEST_F(PlayerTest, MailTextsFallBackStepByStep) {
    MAIL_DATA mail{{}, MAIL_DATA::kTypePuzzleReward};
    mail.OpenURL = "own";
    EXPECT_EQ(DataManager::GetMailTitle(mail), BundleText(800035));
    mail.TITLE = "own";
    EXPECT_EQ(DataManager::GetMailTitle(mail), "own");
    mail.LOCALIZATION = {{"Korean", "first", "", "first"}};
    EXPECT_EQ(DataManager::GetMailTitle(mail), "first");
    EXPECT_EQ(DataManager::GetMailOpenURL(mail), "own");
    mail.LOCALIZATION.push_back({"English", "mine", "", "mine"});
    EXPECT_EQ(DataManager::GetMailTitle(mail), "mine");
    EXPECT_EQ(DataManager::GetMailOpenURL(mail), "mine");
}

TEST_F(PlayerTest, ThreeEndingsOpenTheTrueOne) {
    EpisodeCatalogue& catalogue = EpisodeCatalogue::Instance();
    catalogue.Load();
    for (const int charCode : {CHAR_101, CHAR_103, CHAR_105}) {
        // Asked before each ending is added, so neither one nor two finished endings may open the
        // true one.
        EXPECT_FALSE(Player().CheckTrueEnding());
        const DIRECTION_SEQ_DATA* ending = catalogue.GetDirectionSeqData(charCode, kEPISODE_TYPE::Ending);
        ASSERT_TRUE(ending);
        // The required value itself is enough, and one less is not.
        EXPECT_TRUE(catalogue.IsEndingCondition(charCode, ending->ENDING_VALUE));
        EXPECT_FALSE(catalogue.IsEndingCondition(charCode, ending->ENDING_VALUE - 1));
        Player().AddFinishedEpisode(ending->INDEX);
    }
    EXPECT_TRUE(Player().CheckTrueEnding());

    EXPECT_EQ(catalogue.GetEpisodeType(0), kEPISODE_TYPE::None);
    // A number beyond the episodes counts as an ending, while 0 has no type. Unknown characters
    // get a critical index of 0.
    EXPECT_EQ(catalogue.GetEpisodeType(99999), kEPISODE_TYPE::Ending);
    EXPECT_EQ(catalogue.GetEpisodeType(catalogue.GetCriticalIndex(1)), kEPISODE_TYPE::Critical);
    EXPECT_EQ(catalogue.GetCriticalIndex(0), 0);
    EXPECT_EQ(catalogue.GetCriticalIndex(99), 0);
}

TEST_F(PlayerTest, ASaleReplacesItsRegularRowUntilItIsSoldOut) {
    constexpr int kRegular = 7006;
    constexpr int kSale = 7041;
    EXPECT_TRUE(IsListed(kSale));
    EXPECT_FALSE(IsListed(kRegular));
    EXPECT_EQ(Tables().TryGetShopSaleData({.CODE = kSale}).value().DefaultIndex(), kRegular);

    // The sale counts as sold out after one purchase. The counter is raised directly, without a
    // shop request, and the list is looked at again after a second away.
    PurchaseCounters::Raise(kSale);
    Away(1);
    EXPECT_FALSE(IsListed(kSale));
    EXPECT_TRUE(IsListed(kRegular));

    EXPECT_TRUE(IsListed(Constants::kSHOP_REMOVE_ADS_INDEX));
    Player().AddItem(Constants::kITEM_REMOVE_AD, 1);
    EXPECT_FALSE(IsListed(Constants::kSHOP_REMOVE_ADS_INDEX));
}

TEST_F(PlayerTest, TheReviewBuildHidesNoShopRowAndOpensEveryDLC) {
    EXPECT_FALSE(TableManager::IsOpenDLC(kNow));
    // Because REVIEW_VERSION equals this build's version, the required version of 999 does not ask
    // for a download. The record is edited directly, so the shop list has to be refreshed by hand
    // before the regular row and its sale appear together.
    Player().ServerData().PLATFORM = {.ESSENTIAL_VERSION = 999, .REVIEW_VERSION = Constants::kVERSION_CODE};
    Tables().RefreshShopData();
    EXPECT_TRUE(IsListed(7006));
    EXPECT_TRUE(IsListed(7041));
    EXPECT_TRUE(TableManager::IsOpenDLC(kNow));
    EXPECT_FALSE(Player().IsNeedDownloadApp());
}

TEST_F(PlayerTest, OnlyAnOfferwallEventsWindowIsUniversal) {
    Platform().GetClock().SetZoneOffsetSeconds(3600);
    EventData event{.STDT = kNow, .EDDT = kNow + kMinute};
    // The time passed in is local. An ordinary event compares it as it stands, end included. For
    // an offerwall the hour's offset is taken off first: kNow becomes an hour too early, and kNow
    // plus an hour falls exactly on the start.
    EXPECT_TRUE(event.IsValidTime(kNow + kMinute));
    EXPECT_FALSE(event.IsValidTime(kNow + kHour));
    event.ACTION.TYPE = EventActionData::kTYPE::Offerwall;
    EXPECT_FALSE(event.IsValidTime(kNow));
    EXPECT_TRUE(event.IsValidTime(kNow + kHour));
}

TEST_F(PlayerTest, BoxesAreDrawnByTheOddsThatTheShopStates) {
    // For an item with odds of 50 percent, 100,000 draws give a standard deviation of about 0.16
    // points, so the tolerance of 0.5 is a little over three of them. Far fewer draws would make
    // the test fail by chance.
    constexpr int kDraws = 100000;
    const auto rows = Tables().GetGachaRewardData(Constants::kITEM_GIFT_RND_BOX);
    ItemCounts drawn;
    for (int draw = 0; draw < kDraws; ++draw)
        ++drawn[Tables().PickGachaRewardData(Constants::kITEM_GIFT_RND_BOX).value().ITEM_CODE];

    double sum = 0;
    for (const GachaRewardTableData& row : rows)
        sum += row.PROB;
    for (const GachaRewardTableData& row : rows) {
        // PROB is a weight, not a percentage: weights of 1 and 3 mean 25 and 75 percent. Draws are
        // counted by item, so the comparison needs each item to have one row.
        const double percent = 100 * row.PROB / sum;
        EXPECT_NEAR(100.0 * drawn[row.ITEM_CODE] / kDraws, percent, 0.5) << row.ITEM_CODE;
        EXPECT_THAT(Tables().GetShopProbString(),
                    testing::HasSubstr(fmt::format("{} : {:.2f}%\n", BundleText(row.ITEM_CODE), percent)));
    }

    ExpectLog("nothing to draw for 404");
    EXPECT_FALSE(Tables().PickGachaRewardData(404));
    EXPECT_FALSE(Tables().PickQuestRewardData(404));
}

TEST_F(PlayerTest, AQuestEventDoublesTheReward) {
    // The list is kept in a variable because the iterator found below points into it.
    const auto events = Tables().GetEventDatas();
    const auto event = std::ranges::find(events, EventActionData::kTYPE::Quest, [](auto& e) { return e.ACTION.TYPE; });
    ASSERT_NE(event, events.end());
    const std::vector<QuestData> rows = Tables().GetQuestRewards(501);

    // The event still doubles at its very end and no longer does so one millisecond later. The
    // reward is random, so its plain quantity is looked up by the item drawn.
    for (const auto& [time, factor] : {std::pair{event->EDDT, 2}, {event->EDDT + 1, 1}}) {
        SetGameTime(time);
        const ItemQtyData reward = Tables().PickQuestRewardData(501).value();
        const auto row = std::ranges::find(rows, reward.ITEM_CODE, [](auto& r) { return r.REWARD.ITEM_CODE; });
        EXPECT_EQ(reward.QTY, row->REWARD.QTY * factor);
    }
}

TEST_F(PlayerTest, LookupsOutsideTheTablesFindNothing) {
    const int highest = Tables().GetCardLevelMax(4101);
    EXPECT_FALSE(Tables().GetCardMaterialList(4101, highest - 1).empty());
    EXPECT_GT(Tables().GetCardExpMax(4101, highest - 1), 0);
    // Materials and experience belong to the step up from a level, so the highest level has none,
    // just like level 0 and a level past the end.
    for (const int level : {0, highest, highest + 1}) {
        EXPECT_TRUE(Tables().GetCardMaterialList(4101, level).empty()) << level;
        EXPECT_EQ(Tables().GetCardExpMax(4101, level), Constants::kNONE) << level;
    }
    EXPECT_EQ(Tables().GetCardRareity(404), CardInfoData::kRAREITY::N);
    // The count is one past the last valid index, so it must find nothing, as must -1.
    EXPECT_FALSE(Tables().GetIndexDMCharacter(Tables().GetDMCharacterCount()));
    EXPECT_FALSE(Tables().GetIndexLobbybanner(-1));

    EXPECT_NE(CharacterConstants::Instance().GetFacePos(CHAR_101), Vec2{});
    EXPECT_EQ(CharacterConstants::Instance().GetFacePos(404), Vec2{});
}

} // namespace
} // namespace Testing
