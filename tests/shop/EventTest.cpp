/*
 * Tests the event popup in two ways: with events made up here and handed to it directly, and with
 * the game's own calendar on chosen days. Notice builds an event that applies to an English
 * player, and each test alters just what it is about. Announce opens the popup on a list, which it
 * shows one at a time, passing over those that don't apply. A button may lead to another screen,
 * and the popup then waits behind it with the rest of the list.
 */
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/IAPManager.h"
#include "services/ads/TapjoyManager.h"
#include "shop/events/UIEventPopup.h"
#include "support/Saves.h"
#include "support/WholeGameTest.h"

namespace {

using enum EventActionData::kTYPE;

constexpr std::string_view kButton = "UIEventPopup.OnTouch";
constexpr std::string_view kFogWeek = "Fog Week";

class EventTest : public Testing::WholeGameTest {
protected:
    // Platform, dates and timer keep their defaults, so the language is the one condition set
    // here.
    static EventData Notice(EventActionData action = {}) {
        EventData event;
        event.TITLE_INDEX = 30031;
        event.DESC_INDEX = 30032;
        event.CONTENT_INDEX = 30033;
        event.LANGUAGE.ENGLISH = true;
        event.ACTION = std::move(action);
        return event;
    }

    // One frame runs after the update, so that a popup with nothing to show has the chance to
    // close before a test looks.
    void Announce(const std::vector<EventData>& events) {
        GameManager::Instance().PushAndGet<UIEventPopup>()->UpdateUI(events, DataManager::Instance().ServerData().DT);
        RunFrames(1);
    }
};

TEST_F(EventTest, OnlyEventsThatApplyAreShown) {
    EnterLobby();
    // Buying the product first makes the last event below an offer of something already owned.
    IAPManager::Instance().ReqPurchase(1080);
    // Four equal events, each spoiled in one way: wrong platform, wrong language, already over,
    // already bought. Since a single good one would keep the popup open, its absence proves all
    // four rules.
    std::vector<EventData> events(4, Notice());
    events[0].PLATFORM = "IOS";
    events[1].LANGUAGE.ENGLISH = false;
    events[2].EDDT = GameTime::Now() - GameTime::kMinute;
    events[3].ACTION = {InApp, "1080"};
    Announce(events);
    EXPECT_FALSE(IsShown("UIEventPopup"));

    // Just this one is repaired. The popup closes after its OK, so the other three are still
    // passed over.
    events[0].PLATFORM = "AOS";
    Announce(events);
    Wait(3);
    Shot("event_text");
    Tap(kButton, "OK");
    EXPECT_FALSE(IsShown("UIEventPopup"));
}

TEST_F(EventTest, TheCountdownRunsOnLocalTimeAndMovesOnAtItsEnd) {
    // With the zone eight hours from UTC, a countdown that mixed the two clocks would be off by
    // hours.
    Platform().GetClock().SetZoneOffsetSeconds(8 * 60 * 60);
    EnterLobby();
    EventData brief = Notice();
    brief.TIMER = true;
    brief.EDDT = GameTime::Now() + 3 * GameTime::kSecond;
    EventData lasting = brief;
    lasting.IMAGE_NAME = "repairs";
    // This event ends 100:30:30 after the brief one, so its hours must run past 99 and not turn
    // into days.
    lasting.EDDT += 100 * GameTime::kHour + 30 * GameTime::kMinute + 30 * GameTime::kSecond;
    Announce({brief, lasting});

    Wait(0.5);
    // The looks fall at 0.5, 1.5, 2.5 and 3.5 seconds. With 2.5 seconds left the clock reads
    // 00:00:03, so it rounds up, and past the end it stays at zero before the next event follows.
    for (const char* clock : {"00:00:03", "00:00:02", "00:00:01", "00:00:00"}) {
        EXPECT_TRUE(Sees(clock));
        Wait(1);
    }
    EXPECT_TRUE(Sees("100:30:"));
    Shot("event_picture");
}

TEST_F(EventTest, LeadsToAScreenAndWaitsBehindItWithTheNextEvent) {
    GAME_DATA save;
    // Both tutorials are marked in the save because two of the targets are the DM and card
    // screens.
    save.DM.TUTORIAL = 1;
    save.CARD.TUTORIAL = 1;
    EnterLobby(save);
    const std::pair<EventActionData::kTYPE, const char*> kTargets[] = {
        {Quest, "UIHallWay"}, {DM, "UIDMList"}, {Card, "UICardList"}, {Shop, "UIShop"}};
    for (const auto& [type, screen] : kTargets) {
        SCOPED_TRACE(screen);
        Announce({Notice({type, ""}), Notice()});
        Tap(kButton);
        EXPECT_TRUE(IsShown(screen));
        EXPECT_FALSE(IsShown("UIEventPopup"));
        // The shop is the one target that shows its sale event, and it must do so even while the
        // popup is waiting.
        EXPECT_EQ(static_cast<bool>(Sees("-40%")), type == Shop);
        // The first Back leaves the screen and brings the popup back with its second event. The
        // next one closes it.
        Back();
        EXPECT_TRUE(Sees(kFogWeek));
        Back();
        EXPECT_FALSE(IsShown("UIEventPopup")) << "The shop must not add its offers to a waiting popup";
    }
}

TEST_F(EventTest, LinksOfferwallsAndUnknownProductsLeaveThePopupOpen) {
    EnterLobby();
    EventData offerwall = Notice({Offerwall, "TAPJOY"});
    offerwall.TIMER = true;
    // The test day is 10 January, so one day to each side gives the "From 1/9 to 1/11" expected
    // below.
    offerwall.STDT = GameTime::Now() - GameTime::kDay;
    offerwall.EDDT = GameTime::Now() + GameTime::kDay;
    Announce({Notice({OpenUrl, "https://example.com/fog"}), offerwall, Notice({InApp, "4242"})});

    Tap(kButton, "Open the page");
    EXPECT_THAT(Platform().GetDevice().openedLinks, testing::ElementsAre("https://example.com/fog"));
    Back();

    EXPECT_TRUE(Sees("From 1/9 to 1/11"));
    Tap(kButton, "Earn rubies");
    // The offerwall's answer is given by hand: a balance of 15 must arrive as 15 saved rubies.
    TapjoyManager::Instance().HandleGetCurrencyBalanceResponse("rubies", 15);
    EXPECT_EQ(SavedCount(Constants::kITEM_RUBY), 15);
    Back();

    // A product that isn't in the shop is logged, and the event stays on the screen.
    ExpectLog("4242");
    Tap(kButton, "Get");
    EXPECT_TRUE(Sees(kFogWeek));
}

TEST_F(EventTest, OfTheListedOfferwallsOnlyTheFirstPays) {
    EnterLobby();
    GameManager::Instance().Push<UIFreeChargingPopup>();
    Wait(0.2);
    Shot("offerwalls");
    // The second row is tried first. Both get the same balance of 15, but the total stays 0 until
    // the first row is used.
    for (const auto& [row, rubies] : {std::pair{"Odd jobs 2", 0}, {"Odd jobs 1", 15}}) {
        Tap("UIFreeChargingSlot.OnTouch", row);
        TapjoyManager::Instance().HandleGetCurrencyBalanceResponse("rubies", 15);
        EXPECT_EQ(SavedCount(Constants::kITEM_RUBY), rubies);
    }
    Back();
    EXPECT_FALSE(IsShown("UIFreeChargingPopup"));
}

/// The shipped events, on days when they run, as the lobby shows them at the start of a day.
class EventCalendarTest : public EventTest, public testing::WithParamInterface<const char*> {
protected:
    void ArriveOn(std::int64_t utcMilliseconds) {
        Quit();
        Platform().GetClock().SetUtcMilliseconds(utcMilliseconds);
        GAME_DATA save;
        save.LAST_EPISODE_INDEX = 1;
        // Attendance is dated after the clock is set and so counts as taken that day. Otherwise
        // its popup would come before the events.
        save.ATTENDANCE_DT = Now();
        save.DM.TUTORIAL = 1;
        save.CARD.TUTORIAL = 1;
        Testing::PrepareSave(Store(), save);
        PassTitle();
        WaitFor("UIEventPopup");
    }
    void Review(int title, std::string_view name) {
        Wait(0.5);
        EXPECT_TRUE(Sees(BundleText(title))) << name;
        EXPECT_THAT(Look().flaws, testing::IsEmpty()) << name;
        Shot(Format("event-{0}-{1}", GetParam(), name));
    }
};

TEST_P(EventCalendarTest, EachShippedEventShowsOnItsDaysAndLeadsWhereItSays) {
    UseLanguage(GetParam());
    // The three times used in this test are each 09:00 UTC on their day.
    ArriveOn(1'799'139'600'000); // 5 January 2027
    Review(30001, "morning-post");
    Tap(kButton);
    EXPECT_EQ(SavedCount(5201), 1);
    EXPECT_TRUE(IsShown("UIEventPopup")) << "An offer waits to be closed";
    // Buying leaves the offer open, unlike an event that leads to a screen, so it takes a Back to
    // reach the next one.
    Back();
    Review(30011, "kit-sale");
    Tap(kButton);
    EXPECT_TRUE(IsShown("UIShop"));
    EXPECT_TRUE(Sees("-40%"));
    Back();
    Review(30021, "repairs");
    Tap(kButton);
    EXPECT_TRUE(IsShown("UIHallWay"));
    Back();
    EXPECT_FALSE(IsShown("UIEventPopup"));

    const std::tuple<std::int64_t, int, const char*, const char*> kLater[] = {
        {1'802'595'600'000, 30031, "fog-week", "UIDMList"},         // 14 February
        {1'805'533'200'000, 30041, "spring-dusting", "UICardList"}, // 20 March
    };
    for (const auto& [day, title, name, screen] : kLater) {
        ArriveOn(day);
        // Two other events come first on these days and are closed to reach the one under test.
        Back();
        Back();
        Review(title, name);
        Tap(kButton);
        EXPECT_TRUE(IsShown(screen)) << name;
        EXPECT_FALSE(IsShown("UIEventPopup")) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EventCalendarTest, testing::Values("English", "ChineseSimplified"));

} // namespace
