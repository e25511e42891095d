/*
 * Tests the lobby, the hub from which the other screens open: sliding between its three scenes,
 * the main button, unlocking chapters, the banner, the badges and the entries. Most tests enter
 * with a small save that holds just the fields they need, act by taps or drags, and read the
 * result from labels, widgets or the saved data. Where a test changes loaded data behind the
 * lobby's back, it then sends a notification, shows the lobby again or comes back from time away,
 * so that the lobby reads the change.
 */
#include "LobbyTest.h"
#include "lobby/hub/UILobby.h"
#include "player/GameTime.h"
#include "player/TableManager.h"
#include "services/LinkSettings.h"
#include "story/StoryManager.h"

namespace {

class HubTest : public LobbyTest {
protected:
    // The three scenes share one strip, and its offset tells which is in view: 377 for the
    // wardrobe, 0 for the lobby and -722 for the map.
    float ContentX() { return Part<UILobby>("Content").Position().x; }

    /// Sideways over the picture, clear of every button and list.
    void Swipe(float from, float distance) {
        Drag({from, 280}, {from + distance, 280});
        // The strip goes on sliding after the finger lifts, so its position means something only
        // once it rests.
        Settle();
    }
};

// Probes how far a drag must go to change the scene, then does the same trip with the buttons.
TEST_F(HubTest, DragsAndButtonsSlideBetweenTheScenes) {
    EnterLobby();
    struct Step {
        float from;
        float distance;
        LobbyNotify scene;
        float restsAt;
    };
    // The rows build on each other, as each swipe starts in the scene where the last one ended.
    // They come in pairs around the limit: from the lobby 148 springs back and 152 moves on, and
    // from the map 150 stays while 156 returns.
    for (const Step& step : {
             Step{200, 148, LobbyNotify::CheckLobby, 0},
             Step{200, 152, LobbyNotify::CheckWardrobe, 377},
             Step{400, 300, LobbyNotify::CheckWardrobe, 377},
             Step{700, -195, LobbyNotify::CheckWardrobe, 377},
             Step{700, -600, LobbyNotify::CheckLobby, 0}, // However long, one drag moves one scene.
             Step{400, -152, LobbyNotify::CheckMap, -722},
             Step{60, 150, LobbyNotify::CheckMap, -722},
             Step{60, 156, LobbyNotify::CheckLobby, 0},
         }) {
        SCOPED_TRACE(step.distance);
        Swipe(step.from, step.distance);
        EXPECT_TRUE(IsIn(step.scene));
        EXPECT_EQ(ContentX(), step.restsAt);
        // The main button belongs to the middle scene, so it can be tapped only where the strip
        // rests at 0.
        EXPECT_EQ(static_cast<bool>(CanTap("UILobby.OnTouchEpisode")), step.restsAt == 0);
    }

    GoToMap();
    // The map is the last scene on its side and the wardrobe the last on the other, so neither
    // offers a button that leads further.
    EXPECT_FALSE(CanTap("UILobby.OnTouchNextScene"));
    Tap("UILobby.OnTouchLeftScene", "Lobby");
    GoToWardrobe();
    EXPECT_EQ(ContentX(), 377);
    EXPECT_FALSE(CanTap("UILobby.OnTouchLeftScene"));
}

TEST_F(HubTest, BackAsksBeforeQuitting) {
    EnterLobby();
    Back();
    Tap("UIPopup.OnBtnCancel");
    EXPECT_TRUE(Look().running);
    Back();
    Confirm();
    EXPECT_FALSE(Look().running);
}

// Each number is the last finished episode and each name the label expected for the one after it.
TEST_F(HubTest, TheMainButtonNamesWhatComesNext) {
    EnterLobby();
    const std::pair<int, std::string_view> cases[] = {{0, "Prologue"},     {8, "Storm Warning"}, {12, "Shore Patrol"},
                                                      {22, "Night Watch"}, {30, "25"},           {31, "The Ending"}};
    for (const auto& [last, name] : cases) {
        DataManager::Instance().SetLastEpisodeIndex(last);
        GameManager::Instance().Notify<UILobby>(LobbyNotify::UpdateEpisode);
        // Checks every name, not just the expected one: that one must appear exactly once and the
        // others not at all, so a label left over from the previous case is caught.
        for (const auto& other : cases)
            EXPECT_EQ(std::ranges::count(Look().labels, other.second), other.second == name) << name;
    }
    // The last case, 31, is still in force, so the button leads to the choice of endings instead
    // of an episode.
    Tap("UILobby.OnTouchEpisode");
    EXPECT_TRUE(IsShown("UIEndingSelector"));
}

// Gives an entry of the story table a kind for which the button has no picture, and expects all
// six marks to be off, with none left from before.
TEST_F(HubTest, AKindWithoutAMarkShowsNone) {
    EnterLobby();
    Edit(*StoryManager::GetDirectionSeqData(2)).EP_TYPE = kEPISODE_TYPE::Gift;
    GameManager::Instance().Notify<UILobby>(LobbyNotify::UpdateEpisode);
    for (const std::string mark : {"Episode", "Critical", "Patrol", "NightWatch", "Ending", "TrueEnding"})
        EXPECT_FALSE(Part<UILobby>("Buttons/Play/" + mark).IsActiveSelf()) << mark;
}

// Storm 9 is on the list, the second was reached without being listed, and the third still lies
// ahead of episode 19. Each case has its own sprite.
TEST_F(HubTest, TheGaugeTellsPassedFailedAndComingStormsApart) {
    EnterLobby({.CRITICAL_LIST = {9}, .LAST_EPISODE_INDEX = 19});
    const auto sprite = [this](const std::string& path) {
        return Part<UILobby>("Buttons/Progress/Fill" + path).GetComponent<Sprite>();
    };
    EXPECT_EQ(sprite("/Storm1")->SpriteName(), "LOBBY_GAGE_CRITICAL_A");
    EXPECT_EQ(sprite("/Storm2")->SpriteName(), "LOBBY_GAGE_CRITICAL_B");
    EXPECT_EQ(sprite("/Storm3")->SpriteName(), "LOBBY_GAGE_CRITICAL_C");
    // The fill is the last finished episode over 31, here about 0.61.
    EXPECT_FLOAT_EQ(sprite("")->FillAmount(), 19.0F / 31);
}

// A group ends at the next multiple of five: 6 and 10 both give 10, and 11 gives 15. It starts
// four before that, except for the first group, which starts at 3. GetUnlockGroup is static, so no
// game has to run.
TEST(ChapterGroups, RunInFivesAfterTheFreeChapters) {
    for (const auto& [chapter, first, last] :
         {std::tuple{3, 3, 5}, {5, 3, 5}, {6, 6, 10}, {10, 6, 10}, {11, 11, 15}, {25, 21, 25}}) {
        EXPECT_EQ(UILobby::GetUnlockGroup(chapter).first, first) << chapter;
        EXPECT_EQ(UILobby::GetUnlockGroup(chapter).last, last) << chapter;
    }
}

// The group costs 500 rubies and the player has 499. A refusal must leave the lobby open, the
// chapters locked and the rubies untouched.
TEST_F(HubTest, AChapterGroupIsRefusedOneRubyShort) {
    EnterLobby({.LAST_EPISODE_INDEX = 3, .ITEMS = {{kRuby, 499}}});
    Tap("UILobby.OnTouchEpisode");
    EXPECT_TRUE(Sees("确定消耗500钻石解锁第3-5章吗？\nUnlock episodes 3–5"));
    Wait(1);
    Shot("unlock_English");
    Confirm();
    EXPECT_TRUE(Sees("enough rubies"));
    EXPECT_TRUE(IsShown("UILobby"));
    EXPECT_LT(Saved().UNLOCK_CHAPTER_INDEX, 3);
    ExpectRubies(499);
}

// Contains compares whole labels, whereas Sees is content with part of one. The match therefore
// proves that no second line follows the question.
TEST_F(HubTest, TheUnlockQuestionHasNoGlossInChinese) {
    UseLanguage("ChineseSimplified");
    EnterLobby({.LAST_EPISODE_INDEX = 3});
    Tap("UILobby.OnTouchEpisode");
    EXPECT_THAT(Look().labels, testing::Contains("确定消耗500钻石解锁第3-5章吗？"));
    Wait(1);
    Shot("unlock_ChineseSimplified");
}

// The next episode is the 14th. Without the three entries that are no chapters it is chapter 11,
// just past the 10 already unlocked, so the group from 11 to 15 is offered.
TEST_F(HubTest, AChapterGroupIsPaidForOnce) {
    // The prologue, a storm and a patrol lie before it, and none of them is a chapter.
    EnterLobby({.LAST_EPISODE_INDEX = 13, .UNLOCK_CHAPTER_INDEX = 10, .ITEMS = {{kRuby, 500}}});
    Tap("UILobby.OnTouchEpisode");
    EXPECT_TRUE(Sees("Unlock episodes 11–15"));
    Confirm();
    EXPECT_EQ(Saved().UNLOCK_CHAPTER_INDEX, 15);
    ExpectRubies(0);

    ReadStoryToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 14);
    // The next chapter is the 12th, inside the group just paid for, so the story opens without a
    // question.
    Tap("UILobby.OnTouchEpisode");
    EXPECT_FALSE(IsShown("UIPopup"));
    WaitForClose("UILobby");
}

TEST_F(HubTest, TheBannerRotatesAndLeadsToWhatItShows) {
    EnterLobby();
    const auto picture = [this] { return Part<UILobby>("Banner").GetComponent<TextureView>()->GetPicture(); };
    const auto first = picture();
    // A second Show must not start a second rotation.
    GameManager::Instance().Show<UILobby>();
    // Long enough for the banner to have moved on from its first picture.
    Wait(6.5);
    EXPECT_NE(picture(), first);
    Tap("UILobby.OnTouchLobbyBanner");
    EXPECT_TRUE(IsShown("UICardList"));
}

// The table is changed between the title and the lobby: late enough for it to be loaded, and early
// enough for the lobby to start without a default banner.
TEST_F(HubTest, WithoutADefaultBannerItsTapDoesNothing) {
    Testing::PrepareSave(Store(), {.LAST_EPISODE_INDEX = 1, .ATTENDANCE_DT = Now()});
    ReachTitle();
    Edit(*TableManager::Instance().GetDefaultLobbyBanner()).DEFAULT = false;
    ReturnToLobby();
    // Comparing the full list of screens catches anything that the tap might open, whatever its
    // name.
    const std::vector<std::string> screens = Look().screens;
    Tap("UILobby.OnTouchLobbyBanner");
    EXPECT_EQ(Look().screens, screens);
}

TEST_F(HubTest, ADailyBannerOpensItsPage) {
    EnterLobby();
    Edit(*TableManager::Instance().GetDefaultLobbyBanner()).TYPE = LobbyBannerData::kTYPE::Daily;
    // The banner is already up with its old type, so the lobby is shown again to take in the new
    // one.
    GameManager::Instance().Show<UILobby>();
    Tap("UILobby.OnTouchLobbyBanner");
    EXPECT_THAT(Platform().GetDevice().openedLinks, testing::ElementsAre(LinkSettings::Instance().DailyBannerLink));
}

// The data changes without telling the lobby, and returning to the window must bring the badges up
// to date. Mail is right at once, while Slates is given another 1.1 seconds.
TEST_F(HubTest, BadgesCatchUpAfterTimeAway) {
    EnterLobby();
    const auto hasBadge = [this](const std::string& entry) {
        return Part<UILobby>("Buttons/" + entry + "/Badge").IsActiveSelf();
    };
    DataManager::Instance().UserData().MAIL.clear();
    Away(1);
    EXPECT_FALSE(hasBadge("Mail"));
    EXPECT_FALSE(hasBadge("Slates"));

    DataManager::Instance().UserData().MAIL.emplace_back();
    DataManager::Instance().SetLastEpisodeIndex(20);
    Away(1);
    EXPECT_TRUE(hasBadge("Mail"));
    Wait(1.1);
    EXPECT_TRUE(hasBadge("Slates"));
}

TEST_F(HubTest, EachEntryOpensItsScreen) {
    // With both tutorials marked as done, the chat and card entries lead straight to their lists.
    const GAME_DATA save{.DM = {.TUTORIAL = 1}, .CARD = {.TUTORIAL = 1}};
    EnterLobby(save);
    for (const auto& [handler, screen] : {std::pair{"UILobby.OnTouchQuest", "UIHallWay"},
                                          {"UILobby.OnTouchDM", "UIDMList"},
                                          {"UILobby.OnTouchCard", "UICardList"},
                                          {"UILobby.OnTouchDLC", "UIDLC"},
                                          {"UILobby.OnTouchMail", "UIMail"},
                                          {"UILobby.OnTouchFreeCharging", "UIShop"},
                                          {"UILobby.OnTouchIvroNoAdsBtn", "UIShop"}}) {
        Tap(handler);
        EXPECT_TRUE(IsShown(screen));
        // Each screen has to go before the next round, as it would cover the lobby's buttons.
        CloseWithBack(screen);
    }
}

// Owning the item that removes ads takes its offer away, and a daily reward with five days left
// puts a badge on its entry.
TEST_F(HubTest, EntriesFollowWhatThePlayerOwns) {
    EnterLobby({.ITEMS = {{Constants::kITEM_REMOVE_AD, 1}},
                .DAILY_REWARD = {.PID = 1080, .EDDT = Now() + 5 * GameTime::kDay}});
    EXPECT_FALSE(CanTap("UILobby.OnTouchIvroNoAdsBtn"));
    EXPECT_TRUE(Part<UILobby>("Buttons/Daily/Badge").IsActiveInHierarchy());
    Tap("UILobby.OnTouchDailyReward");
    EXPECT_TRUE(IsShown("UIDailyRewardPopup"));
}

// Passes the title by hand because the event popup is what this test waits for. Back in the lobby
// after an episode, in the same run, it must not appear again.
TEST_F(HubTest, EventsAreOfferedOnceARun) {
    Testing::PrepareSave(Store(), {.LAST_EPISODE_INDEX = 2, .ATTENDANCE_DT = Now()});
    PassTitle();
    WaitFor("UIEventPopup");
    CloseWithBack("UIEventPopup");
    Tap("UILobby.OnTouchEpisode");
    ReadStoryToEnd();
    EXPECT_FALSE(IsShown("UIEventPopup"));
}

} // namespace
