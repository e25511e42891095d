#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/IAPManager.h"
#include "services/ads/TapjoyManager.h"
#include "shop/events/UIEventPopup.h"
#include "support/WholeGameTest.h"

namespace {

using enum EventActionData::kTYPE;

constexpr std::string_view kButton = "UIEventPopup.OnTouch";
constexpr std::string_view kFogWeek = "Fog Week";

class EventTest : public Testing::WholeGameTest {
protected:
    static EventData Notice(EventActionData action = {}) {
        EventData event;
        event.TITLE_INDEX = 30031;
        event.DESC_INDEX = 30032;
        event.CONTENT_INDEX = 30033;
        event.LANGUAGE.ENGLISH = true;
        event.ACTION = std::move(action);
        return event;
    }

    void Announce(const std::vector<EventData>& events) {
        GameManager::Instance().PushAndGet<UIEventPopup>()->UpdateUI(events, DataManager::Instance().ServerData().DT);
        RunFrames(1);
    }
};

TEST_F(EventTest, OnlyEventsThatApplyAreShown) {
    EnterLobby();
    IAPManager::Instance().ReqPurchase(1080);
    std::vector<EventData> events(4, Notice());
    events[0].PLATFORM = "IOS";
    events[1].LANGUAGE.ENGLISH = false;
    events[2].EDDT = GameTime::Now() - GameTime::kMinute;
    events[3].ACTION = {InApp, "1080"};
    Announce(events);
    EXPECT_FALSE(IsShown("UIEventPopup"));

    events[0].PLATFORM = "AOS";
    Announce(events);
    Wait(3);
    Shot("event_text");
    Tap(kButton, "OK");
    EXPECT_FALSE(IsShown("UIEventPopup"));
}

TEST_F(EventTest, TheCountdownRunsOnLocalTimeAndMovesOnAtItsEnd) {
    Platform().GetClock().SetZoneOffsetSeconds(8 * 60 * 60);
    EnterLobby();
    EventData brief = Notice();
    brief.TIMER = true;
    brief.EDDT = GameTime::Now() + 3 * GameTime::kSecond;
    EventData lasting = brief;
    lasting.IMAGE_NAME = "repairs";
    lasting.EDDT += 100 * GameTime::kHour + 30 * GameTime::kMinute + 30 * GameTime::kSecond;
    Announce({brief, lasting});

    Wait(0.5);
    for (const char* clock : {"00:00:03", "00:00:02", "00:00:01", "00:00:00"}) {
        EXPECT_TRUE(Sees(clock));
        Wait(1);
    }
    EXPECT_TRUE(Sees("100:30:"));
    Shot("event_picture");
}

TEST_F(EventTest, LeadsToAScreenAndWaitsBehindItWithTheNextEvent) {
    GAME_DATA save;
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
        EXPECT_EQ(static_cast<bool>(Sees("-40%")), type == Shop);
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
    offerwall.STDT = GameTime::Now() - GameTime::kDay;
    offerwall.EDDT = GameTime::Now() + GameTime::kDay;
    Announce({Notice({OpenUrl, "https://example.com/fog"}), offerwall, Notice({InApp, "4242"})});

    Tap(kButton, "Open the page");
    EXPECT_THAT(Platform().GetDevice().openedLinks, testing::ElementsAre("https://example.com/fog"));
    Back();

    EXPECT_TRUE(Sees("From 1/9 to 1/11"));
    Tap(kButton, "Earn rubies");
    TapjoyManager::Instance().HandleGetCurrencyBalanceResponse("rubies", 15);
    EXPECT_EQ(SavedCount(Constants::kITEM_RUBY), 15);
    Back();

    ExpectLog("4242");
    Tap(kButton, "Get");
    EXPECT_TRUE(Sees(kFogWeek));
}

TEST_F(EventTest, OfTheListedOfferwallsOnlyTheFirstPays) {
    EnterLobby();
    GameManager::Instance().Push<UIFreeChargingPopup>();
    Wait(0.2);
    Shot("offerwalls");
    for (const auto& [row, rubies] : {std::pair{"Odd jobs 2", 0}, {"Odd jobs 1", 15}}) {
        Tap("UIFreeChargingSlot.OnTouch", row);
        TapjoyManager::Instance().HandleGetCurrencyBalanceResponse("rubies", 15);
        EXPECT_EQ(SavedCount(Constants::kITEM_RUBY), rubies);
    }
    Back();
    EXPECT_FALSE(IsShown("UIFreeChargingPopup"));
}

} // namespace
