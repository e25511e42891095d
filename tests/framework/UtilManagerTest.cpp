/*
 * Checks the helpers for dates, chance, row parsing, sizes, text formats, mail links and timed
 * waits. The date tests build their times with one helper that reads them as wall clock time in
 * the zone set on the test clock, so the zone has to be set before a time is built. The last test
 * runs a routine on a bare component and counts frames until it wakes.
 */
#include "FrameworkTest.h"

#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "framework/util/ExtensionManager.h"
#include "framework/util/UtilManager.h"
#include "framework/util/YieldManager.h"

namespace {

using UtilManagerTest = Testing::FrameworkTest;

// The default of 0 shows when a parsed row did not get its INDEX from the JSON.
struct Row {
    int INDEX = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (INDEX))

class Sleeper : public Engine::Component {};

// The routine writes through the pointer after each wait, so the counter has to outlive it.
Engine::Routine WakeTwice(int* woken) {
    co_await YieldManager::Instance().GetYield(0.5F);
    ++*woken;
    co_await YieldManager::Instance().GetYield(0.5F);
    ++*woken;
}

// The result is in milliseconds: 1500 more is 1.5 seconds later in the window test.
std::int64_t At(int month, int day, int hour, int minute = 0) {
    return ExtensionManager::ParseToEpoch(DateTime::From(2027, month, day, hour, minute));
}

TEST_F(UtilManagerTest, DaysTurnAtMidnightOnTheWallClockInEveryZone) {
    // Counting days in UTC would fail here. At +9 hours, 23:59 and 00:01 are 14:59 and 15:01 UTC
    // on one and the same day.
    for (const int zoneHours : {-8, 0, 9}) {
        Platform().GetClock().SetZoneOffsetSeconds(zoneHours * 3600);
        EXPECT_FALSE(UtilManager::IsDifferentDay(At(1, 5, 0), At(1, 5, 23, 59)));
        EXPECT_TRUE(UtilManager::IsDifferentDay(At(1, 5, 23, 59), At(1, 6, 0, 1)));
        // Both dates are the 31st, so comparing the day of the month alone is not enough.
        EXPECT_TRUE(UtilManager::IsDifferentDay(At(1, 31, 12), At(3, 31, 12)));
        // Two minutes apart but across midnight counts as a whole day, negative because the first
        // time is the earlier one.
        EXPECT_EQ(UtilManager::GetDifferentDays(At(1, 5, 23, 59), At(1, 6, 0, 1)), -1);

        const DateTime now = DateTime::Now();
        // The test clock stands at 9 o'clock UTC, so the three zones read 1, 9 and 18 o'clock, all
        // on 10 January.
        EXPECT_EQ(now.Hour(), 9 + zoneHours);
        EXPECT_EQ(std::tuple(now.Year(), now.Month(), now.Day()), std::tuple(2027, 1, 10));
        EXPECT_EQ(now.ToUtc(), DateTime::UtcNow());
    }
}

TEST_F(UtilManagerTest, AWindowHoldsBothEndsAndZeroIsNotSet) {
    const std::int64_t start = At(1, 1, 0);
    const std::int64_t end = At(1, 2, 0);
    EXPECT_TRUE(UtilManager::IsValidTime(start, start, end));
    EXPECT_TRUE(UtilManager::IsValidTime(start, end, end));
    EXPECT_FALSE(UtilManager::IsValidTime(start, start - 1, end));
    EXPECT_FALSE(UtilManager::IsValidTime(start, end + 1, end));
    // With 0 at both ends there is no window, and any time fits.
    EXPECT_TRUE(UtilManager::IsValidTime(0, end + 1, 0));
    EXPECT_EQ(UtilManager::GetDifferentSec(start + 1500, start), 1.5);
    EXPECT_EQ(UtilManager::GetDifferentSec(start, 0), 0);
    // The distance between these two is more than 64 bits can hold, so a plain subtraction would
    // overflow.
    EXPECT_GT(UtilManager::GetRemainTime(INT64_MIN, INT64_MAX), 0) << "A damaged save must not overflow";
}

TEST_F(UtilManagerTest, ChanceStaysWithinItsBounds) {
    std::set<std::string> guids;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(UtilManager::CheckRate(0));
        // A rate of 99 must hit every time. If it missed once in a hundred, a thousand tries would
        // almost surely show it.
        ASSERT_TRUE(UtilManager::CheckRate(99));
        const std::string guid = UtilManager::GetNewGuid();
        // The pattern has no slash, which ordinary Base64 may contain.
        ASSERT_THAT(guid, testing::MatchesRegex("[A-Za-z0-9+]+=="));
        ASSERT_TRUE(guids.insert(guid).second);
    }
}

TEST_F(UtilManagerTest, ABadRowCostsOnlyThatRow) {
    ExpectLog("ITEM");
    const auto rows = UtilManager::ParseToJsonData<Row>(R"([{"INDEX": 2}, 7, {"INDEX": []}, {"index": 5}])", "ITEM");
    // Two of the four entries remain. The 5 under the lower case "index" is not read, so the
    // second row keeps its default of 0.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].INDEX, 2);
    EXPECT_EQ(rows[1].INDEX, 0);
    EXPECT_TRUE(UtilManager::ParseToJsonData<Row>("{}", "ITEM").empty());
    EXPECT_TRUE(UtilManager::ParseToJsonData<Row>("[{", "ITEM").empty());
}

TEST_F(UtilManagerTest, SizesPositionsAndTextsConvert) {
    // 200 x 50 is halved to fit a width of 100, which gives 100 x 25.
    EXPECT_EQ(UtilManager::FixedToMaxSize(100, 100, 200, 50), (Vec2{100, 25}));
    EXPECT_EQ(UtilManager::FixedToMaxSize(100, 100, 50, 0), (Vec2{50, 0}));
    // The x of -9 lies off the screen and is moved to its edge. UI positions count from the middle
    // of 720 x 1280, so that edge is -360.
    EXPECT_EQ(UtilManager::InputPosToUIPos({-9, 0}), (Vec2{-360, -640}));
    Screens().SetDefaultScreenSize(360, 512);
    EXPECT_EQ(Screens().Ratio(), (Vec2{1, 1.25F}));
    EXPECT_EQ(UtilManager::UIPosToInputPos(UtilManager::InputPosToUIPos({180, 960})), (Vec2{180, 960}));

    EXPECT_EQ(ExtensionManager::ParseToCashFormat("1234567"), "1,234,567");
    EXPECT_EQ(ExtensionManager::ParseToCashFormat("12a"), "12a");
    EXPECT_EQ(ExtensionManager::Parse<kBUNDLE_NAME>("2"), kBUNDLE_NAME::Shop);
    EXPECT_EQ(ExtensionManager::Parse<WardrobeNotify>(MailNotify::Refresh), WardrobeNotify::Refresh);
    EXPECT_EQ(ExtensionManager::Parse<kBUNDLE_NAME>("Attic"), std::nullopt);
}

TEST_F(UtilManagerTest, TheSupportMailEscapesWhatItCarries) {
    UtilManager::SendToMail("help@example.org", "A+B & C", "Hello", "Bye", "id7", "Guest", 3);
    ASSERT_EQ(Platform().GetDevice().openedLinks.size(), 1);
    const std::string& link = Platform().GetDevice().openedLinks[0];
    // An unescaped & would end the subject and start another field of the link.
    EXPECT_THAT(link, testing::StartsWith("mailto:help@example.org?subject=A%2BB%20%26%20C&body=Hello%3Cbr%3E%0A"));
    EXPECT_THAT(link, testing::HasSubstr("BUNDLE%20VERSION%20%3A%203%3Cbr%3E"));
    EXPECT_THAT(link, testing::EndsWith(std::string(38, '-') + "%3Cbr%3E%0ABye"));
}

TEST_F(UtilManagerTest, AWaitOfEachLengthIsHandedOutOnceAndLastsThatLong) {
    YieldManager& yields = YieldManager::Instance();
    // The same object serves both waits of WakeTwice, so it must be able to run its full time
    // again.
    EXPECT_EQ(&yields.GetYield(0.5F), &yields.GetYield(0.5F));
    EXPECT_NE(&yields.GetYield(0.5F), &yields.GetYield(1.0F));

    int woken = 0;
    Engine::App().GetScene().CreateObject("Sleeper").AddComponent<Sleeper>().StartRoutine(WakeTwice(&woken));
    // The first half second ends after frame 29 and by frame 31, the second by frame 61.
    RunFrames(29);
    EXPECT_EQ(woken, 0);
    RunFrames(2);
    EXPECT_EQ(woken, 1);
    RunFrames(30);
    EXPECT_EQ(woken, 2);
}

} // namespace
