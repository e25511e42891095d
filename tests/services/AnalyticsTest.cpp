/*
 * Checks which analytics events the game's actions send, which default parameters describe the
 * player, and how play time, activity and deferred events behave over time. The fixture listens to
 * OnEvent and writes each event as one text line into m_Sent, so a test can compare the whole
 * sequence. The story state is fetched from m_Story through a callback, so a test must set that
 * field before the event or the defaults it should affect.
 */
#include "ServicesTest.h"

#include "engine/storage/KeyValueStore.h"
#include "framework/Shortcuts.h"
#include "player/IAPManager.h"
#include "services/account/FacebookManager.h"
#include "services/analytics/ActiveUserTracker.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AppEventManager.h"

#include <fmt/format.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Writes each parameter as " key=value" in the container's order. The leading space lets the
// result follow an event name directly, and std::visit formats whichever type the value holds.
std::string Spell(const EventParams& param) {
    std::string text;
    for (const auto& [key, value] : param)
        text += std::visit([&name = key](const auto& held) { return fmt::format(" {}={}", name, held); }, value);
    return text;
}

class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The source reads m_Story anew on each call, so later changes to the field count without
        // setting it again. Events sent while the base SetUp starts the services come before the
        // subscription below and are not recorded.
        Events().SetStorySource([this] { return m_Story; });
        m_Listener =
            Events().OnEvent.Subscribe([this](const std::string& name, const EventParams& param, bool isImmediate) {
                // The defaults are spelled at the moment of the event because they change with the
                // player, for instance on signing in. They fold to " ..." only where they appear
                // as one unbroken run; an event without them keeps its text. The check for empty
                // defaults avoids a replacement with nothing to search for.
                const std::string defaults = Defaults();
                const std::string spelled =
                    defaults.empty() ? Spell(param) : ReplaceAll(Spell(param), defaults, " ...");
                // An event that is not immediate gets the mark "(later)", so the expected lines
                // also fix how it is sent.
                m_Sent.push_back(name + spelled + (isImmediate ? "" : " (later)"));
            });
    }

    static AppEventManager& Events() { return AppEventManager::Instance(); }
    static std::string Defaults() { return Spell(Events().GetDefaultParams()); }
    // The character needs an ending in the catalogue, since the pointer is dereferenced without a
    // check.
    static DIRECTION_SEQ_DATA Ending(int charCode) {
        return *EpisodeCatalogue::Instance().GetDirectionSeqData(charCode, kEPISODE_TYPE::Ending);
    }

    StoryStatus m_Story;
    /// Each event as a line, with "..." for the default parameters.
    std::vector<std::string> m_Sent;
    // Kept as a member so that the subscription outlasts SetUp. As the last member it is destroyed
    // first, before the m_Sent its callback writes to.
    Subscription m_Listener;
};

TEST_F(AnalyticsTest, EventsCarryTheirNamesAndParameters) {
    // Sent before signing in, this event has no parameters at all, while the same event name later
    // carries the defaults and the gift counts.
    Events().AppEvent(AppEventManager::kEVENT_NAME::Lobby_arrive);
    // Items 2000, 2002 and 2006 appear as gift_za=3, gift_zd=4 and gift_all_2=1, and gifts the
    // save lacks are reported as 0. The purchase under key 7 matches the INDEX of the DM played
    // below, which therefore reports gem_use=true.
    SignInAs({.ITEMS = {{2000, 3}, {2002, 4}, {2006, 1}}, .DM = {.PURCHASE = {{7, 1}}}});

    Events().AppEventLobbyArrive();
    Events().AppEventStoreOpen();
    Events().AppEventButton(AppEventManager::kBUTTON::MailBox);
    Events().IngameBanner("spring", true);
    Events().AppEventDMPlay({.INDEX = 7, .STORY_NAME = "tide", .GROUP = {102, 1}});
    Events().ShowAppOpenAdEvent();
    Events().AppEventCustomBannerTouch("Harbour", "en");

    EXPECT_THAT(
        m_Sent,
        ElementsAre("Lobby_arrive",
                    "Lobby_arrive ... gift_za=3 gift_zc=0 gift_zd=4 gift_zf=0 gift_zg=0 gift_all_1=0 gift_all_2=1",
                    "Store_open ... open_location=", "ButtonClick type=MailBox",
                    "Ingame_banner banner_click=spring popup_close=no play_time=0 (later)",
                    "Dm_play ... character_choice=102 dm_choice=tide gem_use=true", "App_Opening_Ad_View (later)",
                    "CROSS_PROMOTION_Harbour_en ... (later)"));
}

TEST_F(AnalyticsTest, EpisodesReportByTheirKind) {
    SignInAs({});
    // Prologue and Ending have start events of their own, while TrueEnding is reported with the
    // general Episode_start.
    for (const auto type : {kEPISODE_TYPE::Prologue, kEPISODE_TYPE::Ending, kEPISODE_TYPE::TrueEnding})
        Events().BeginEpisode(type);
    // The last field comes back as the name of a deferred event, here "farewell" and further down
    // "card".
    m_Story = {true, kEPISODE_TYPE::Ending, Ending(101).INDEX, "farewell"};
    Events().EndEpisode(kEPISODE_TYPE::Prologue);
    Events().EndEpisode(kEPISODE_TYPE::Ending);
    m_Story = {true, kEPISODE_TYPE::Card, 0, "card"};
    Events().EndEpisode(kEPISODE_TYPE::Card);
    // The location is "episode" because m_Story is still set; with an untouched m_Story the same
    // event has an empty open_location.
    Events().AppEventStoreOpen();

    EXPECT_THAT(m_Sent, ElementsAre("prologue_start ...", "Ending_start ...", "Episode_start ...", "prologue_end ...",
                                    "farewell (later)", "Episode_clear ...", "card (later)",
                                    "Store_open ... open_location=episode"));
}

TEST_F(AnalyticsTest, TransactionsReachAnalytics) {
    // The four AD counters are reported after their increase, so 10, 20, 30 and 40 become 11, 21,
    // 31 and 41 in the order of the calls below.
    SignInAs({.ITEMS = {{Constants::kITEM_RUBY, 500}}, .AD = {10, 20, 30, 40}});
    NetworkManager& network = NetworkManager::Instance();
    network.ReqAdViewIsCount();
    network.ReqAdCompleteIsCount();
    network.ReqAdViewRvCount();
    network.ReqAdCompleteRvCount();
    network.ReqDMPurchase(1, 50, {});
    network.ReqRewardOfferwall(5, kLOG::ObtainOfferwalTapjoy);
    EXPECT_THAT(m_Sent, ElementsAre("Ad ... ad_view_is=11", "Ad ... ad_complete_is=21", "Ad ... ad_view_rv=31",
                                    "Ad ... ad_complete_rv=41", "Use_gem ... use_gem_type=dm_play",
                                    "Offerwall ... offerwall_complete=1"));

    network.OnPurchase("1072", "T1", 0, {});
    // Contains is enough here, as m_Sent still holds the six lines checked above.
    EXPECT_THAT(m_Sent, testing::Contains("Payment ... purchase_type=" + BundleText(7072) + " open_location="));
}

TEST_F(AnalyticsTest, TheDefaultsDescribeThePlayer) {
    const DIRECTION_SEQ_DATA first = *EpisodeCatalogue::Instance().GetDirectionSeqData(1);
    // Three entries give saw_ending=2, because the ordinary first episode in the list is not
    // counted as an ending. The ids from 9000 hold 3, 0, 1 and 1 pieces, yet have_puzzle_piece is
    // 2: it is neither the sum of 5 nor the number of ids held, 3.
    SignInAs({.ENDING_LIST = {first.INDEX, Ending(101).INDEX, Ending(104).INDEX},
              .LAST_EPISODE_INDEX = first.INDEX,
              .USED_ITEMS = {{Constants::kITEM_RUBY, 70}},
              .ITEMS = {{Constants::kITEM_RUBY, 12}, {9000, 3}, {9001, 0}, {9023, 1}, {9024, 1}}});
    EXPECT_THAT(Defaults(),
                StartsWith(" user_type=new all_use_gem=70 episode_location=" + first.DIRECTION_FILE +
                           " payment_user=no have_gem=12 have_puzzle_piece=2 saw_ending=2 store_open_ab_test="));

    // One receipt is enough to turn payment_user from "no" to "yes". The story set next takes
    // precedence over LAST_EPISODE_INDEX for the location and adds ending_type.
    IAPManager::Instance().AddReceipt("1072", "T1", 0);
    m_Story = {true, kEPISODE_TYPE::Ending, Ending(103).INDEX};
    EXPECT_THAT(Defaults(),
                HasSubstr("episode_location=" + Ending(103).DIRECTION_FILE + " ending_type=zedlow payment_user=yes"));
    // The index still points to the ending of 103, so the prepared type alone changes ending_type
    // to "true".
    m_Story.preparedType = kEPISODE_TYPE::TrueEnding;
    EXPECT_THAT(Defaults(), HasSubstr("ending_type=true"));
}

TEST_F(AnalyticsTest, AfterASideEpisodeTheLocationIsTheEpisodeBeforeIt) {
    constexpr int kPatrolSlot = 13;
    SignInAs({.LAST_EPISODE_INDEX = kPatrolSlot});
    const DIRECTION_SEQ_DATA* before = EpisodeCatalogue::Instance().GetDirectionSeqData(kPatrolSlot - 1);
    // For slot 13 the location is the file of index 12. The closing space keeps a longer file name
    // with the same beginning from matching.
    EXPECT_THAT(Defaults(), HasSubstr("episode_location=" + before->DIRECTION_FILE + " "));
}

TEST_F(AnalyticsTest, APlayerIsNewForOneDay) {
    SignInAs({});
    const std::int64_t now = NetworkManager::Instance().GetCurrentUTCTime();
    // Ages are in milliseconds: one short of a day is still "new", exactly a day is "normal", and
    // text that is no number counts as "normal" too. The first case has a single millisecond to
    // spare, so no Wait may come between reading now and the checks.
    const std::pair<std::string, const char*> cases[] = {{std::to_string(now - 86'399'999), "new"},
                                                         {std::to_string(now - 86'400'000), "normal"},
                                                         {"yesterday", "normal"}};
    for (const auto& [stored, type] : cases) {
        Store().SetString("NewUser", stored);
        EXPECT_THAT(Defaults(), StartsWith(Format(" user_type={0} ", type))) << stored;
    }
}

TEST_F(AnalyticsTest, PlayTimeAddsUpOverRuns) {
    Wait(10);
    // The ten seconds have to survive in the store, since the services start again after the
    // restart and read them from there.
    Away(0);
    Restart();
    StartServices();
    EXPECT_NEAR(Events().GetPlayTime(), 10, 0.1);

    // Many number parsers accept "nan", and any time added to it stays NaN, so the stored text has
    // to count as 0.
    Store().SetString("PlayTime", "nan");
    Events().Initialization();
    EXPECT_NEAR(Events().GetPlayTime(), 0, 0.1);
}

TEST_F(AnalyticsTest, ActivityIsReportedOnlyWhenAskedForAndAMinuteOld) {
    SignInAs({.ACTIVE_DT = NetworkManager::Instance().ServerTime()});
    const ActiveUserTracker& tracker = ActiveUserTracker::Instance();
    DataManager::Instance().ServerData().ACTIVE_USER_TACKING = true;
    // At 58 seconds the activity is too young even though tracking is on. The next 5 seconds pass
    // the minute with tracking off, which must not report either.
    Wait(58);
    EXPECT_FALSE(tracker.IsReporting());

    DataManager::Instance().ServerData().ACTIVE_USER_TACKING = false;
    Wait(5);
    EXPECT_FALSE(tracker.IsReporting());

    DataManager::Instance().ServerData().ACTIVE_USER_TACKING = true;
    // Barely a second after switching on is enough, so the time spent with tracking off counts
    // towards the minute.
    Wait(1.1);
    EXPECT_TRUE(tracker.IsReporting());
}

TEST_F(AnalyticsTest, DeferredEventsLeaveTheirQueuesOneAtATimeAtEachServicesPace) {
    AdjustManager& attribution = AdjustManager::Instance();
    attribution.Event("now", {});
    attribution.Event("first", {}, false);
    attribution.Event("second", {}, false);
    Quillmoth::FacebookManager& social = Quillmoth::FacebookManager::Instance();
    social.LogAppEvent("first", 1, {}, true);
    social.LogAppEvent("second", 1, {}, false);
    // The immediate event "now" never enters the queue, which leaves two. The social front queues
    // both of its events, whatever their last argument.
    EXPECT_EQ(attribution.QueuedEvents(), 2U);
    EXPECT_EQ(social.QueuedEvents(), 2U);

    // After 0.2 seconds only the attribution queue has sent one. At 1.3 seconds it is empty and
    // the social queue has sent its first, and by 2.5 seconds both are empty. The waits add up, so
    // changing one shifts the later checks.
    Wait(0.2);
    EXPECT_EQ(attribution.QueuedEvents(), 1U);
    EXPECT_EQ(social.QueuedEvents(), 2U);
    Wait(1.1);
    EXPECT_EQ(attribution.QueuedEvents(), 0U);
    EXPECT_EQ(social.QueuedEvents(), 1U);
    Wait(1.2);
    EXPECT_EQ(social.QueuedEvents(), 0U);
}

} // namespace
