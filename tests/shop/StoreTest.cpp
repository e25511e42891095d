/*
 * Tests the shop from a tap on its row to the saved goods, for each way of paying: rubies, videos,
 * visits to outside pages, and the count of watched videos. EnterWith sets the purse, OpenCurios
 * and OpenRubies open the shop at a counter, and Buy finds a row and confirms it. Video tests
 * install StandInSdk after entering, and choose whether a video rewards, is cancelled or waits for
 * the test. The remaining tests open a Parcel directly, which is the step that turns boxes into
 * their contents. Restarts between checks show that the results were saved.
 */
#include "engine/storage/KeyValueStore.h"
#include "framework/Screen.h"
#include "player/DataManager.h"
#include "player/TableManager.h"
#include "shop/Parcel.h"
#include "shop/store/UIShopSlot.h"
#include "shop/store/UIViewChance.h"
#include "support/StandInSdk.h"
#include "support/WholeGameTest.h"

#include <map>

namespace {

using namespace Constants;
using Testing::StandInSdk;

constexpr std::string_view kRow = "UIShopSlot.OnBtn";
constexpr std::string_view kConfirm = "UIPopup.OnBtnConfirm";
constexpr std::string_view kVideoButton = "UIShop.OnBtnShowAds";

class StoreTest : public Testing::WholeGameTest {
protected:
    void EnterWith(int rubies) { EnterLobby({.ITEMS = {{kITEM_RUBY, rubies}}}); }

    void OpenCurios() { OpenShop("UIAsset.OnTouchTicket"); }
    void OpenRubies() { OpenShop("UIAsset.OnTouchRuby"); }
    // The shop brings up an event popup of its own, which covers the rows. It has to be awaited
    // and closed before a row can be tapped.
    void OpenShop(std::string_view counter) {
        Tap(counter);
        WaitFor("UIEventPopup");
        Back();
    }

    /// Scrolls down until the row shows; false when the list ends without it.
    bool ScrollTo(std::string_view text) {
        // The row is looked for before each turn, so a list that already shows it isn't moved.
        // Twenty turns are the limit for a row that isn't there.
        for (int turn = 0; turn < 20 && !CanTap(kRow, text); ++turn) {
            Driver().TurnWheel({360, 700}, -2);
            Wait(0.5);
        }
        return CanTap(kRow, text);
    }
    void TapRow(std::string_view text) {
        ScrollTo(text);
        Tap(kRow, text);
    }
    // For rows that ask first. A row that pays at once is tapped with TapRow, since there would be
    // no popup to confirm.
    void Buy(std::string_view text) {
        TapRow(text);
        Tap(kConfirm);
    }
    int Rubies() { return SavedCount(kITEM_RUBY); }
    // Writes the SDK manager's own stored count, so call it before the game starts.
    void SetVideosWatched(int count) { Store().SetInt(ZovSDKManager::kPlayRewardCountKey, count); }
};

TEST_F(StoreTest, RubiesBuyARowOnlyWhenConfirmedAndHeld) {
    // Enough for one purchase at 60 but not for two: 10 remain, and the second attempt must change
    // nothing.
    EnterWith(70);
    OpenRubies();
    Shot("shop_rubies");
    TapRow("3 hints");
    EXPECT_TRUE(Sees("Three Hints\nBuy it for 60 rubies?"));
    Tap("UIPopup.OnBtnCancel");
    EXPECT_EQ(Rubies(), 70);

    Buy("3 hints");
    Wait(0.4);
    Shot("shop_bought");
    EXPECT_TRUE(Sees("all yours already"));
    EXPECT_EQ(Rubies(), 10);
    EXPECT_EQ(SavedCount(kITEM_HINT), 3);

    Buy("3 hints");
    EXPECT_TRUE(Sees("don't have enough"));
    Restart();
    EXPECT_EQ(Rubies(), 10);
    EXPECT_EQ(SavedCount(kITEM_HINT), 3);
    // The goods went straight to the player and were not sent by mail.
    EXPECT_THAT(Saved().MAIL, testing::IsEmpty());
}

TEST_F(StoreTest, TheRegularRowReturnsForGoodOnceTheSaleIsBoughtOut) {
    EnterWith(1000);
    OpenCurios();
    Shot("shop_sale");
    // The sale costs 180, which is 300 less 40%, so 1000 becomes 820. The regular row then takes
    // the full 300 and leaves 520.
    Buy("-40%");
    EXPECT_EQ(Rubies(), 820);
    EXPECT_EQ(SavedCount(kITEM_TICKET), 5);
    EXPECT_FALSE(Sees("-40%"));

    Tap("UIShop.OnEscapeEvent");
    OpenCurios();
    EXPECT_TRUE(CanTap(kRow, "300"));

    Quit();
    ReturnToLobby();
    OpenCurios();
    Shot("shop_regular");
    EXPECT_FALSE(Sees("-40%"));
    Buy("300");
    EXPECT_EQ(Rubies(), 520);
    // The regular row stays after a purchase, unlike the sale it replaced.
    EXPECT_TRUE(CanTap(kRow, "300"));
}

TEST_F(StoreTest, ACardIsSoldOnce) {
    EnterWith(1000);
    OpenCurios();
    Buy("The Odd Sock Ball");
    EXPECT_NE(DataManager::Instance().GetUserCardData(4202), nullptr);
    EXPECT_EQ(Rubies(), 800);
    // The whole list is searched, so the card is gone from it and not merely scrolled out of view.
    EXPECT_FALSE(ScrollTo("The Odd Sock Ball"));
}

TEST_F(StoreTest, BoxesAreOpenedAtOnceAndHoldWhatTheOddsSay) {
    EnterWith(80);
    OpenCurios();
    Tap("UIShop.OnTouchViewChance");
    Wait(0.2);
    Shot("odds");
    // The 24 pieces share the odds equally: 100 / 24 gives 4.17 after rounding.
    EXPECT_TRUE(Sees(BundleText(9000) + " : 4.17%"));
    EXPECT_TRUE(Sees(BundleText(kITEM_GIFT_ALL_2) + " : 10.00%"));
    Back();

    // The purse holds exactly the price. Ten pieces must arrive somewhere in the 24 codes, and no
    // box may remain.
    Buy("10 Puzzle Boxes");
    int pieces = 0;
    for (int code = 9000; code < 9024; ++code)
        pieces += SavedCount(code);
    EXPECT_EQ(pieces, 10);
    EXPECT_EQ(SavedCount(kITEM_PUZZLE_RND_BOX), 0);
    // The finds are shown one after another, so ten confirmations are needed before the popup
    // closes.
    for (int shown = 0; shown < 10; ++shown)
        Tap("UIHallwayReward.OnTouchConfirm");
    EXPECT_FALSE(IsShown("UIHallwayReward"));
    Restart();
    EXPECT_EQ(SavedCount(kITEM_PUZZLE_RND_BOX), 0);
    EXPECT_EQ(Rubies(), 0);
}

TEST_F(StoreTest, GiftsFallAsOftenAsTheOddsPopupSays) {
    EnterWith(0);
    OpenCurios();
    Tap("UIShop.OnTouchViewChance");
    // The odds are read from the popup's own text, so the draws are held to what the player is
    // told.
    const std::string odds = Part<UIViewChance>("List/Odds").GetComponent<Label>()->PlainText();
    std::map<int, int> draws;
    int total = 0;
    // The 2000 draws are split into twenty parcels because one parcel opens just part of a very
    // large heap.
    for (int parcel = 0; parcel < 20; ++parcel) {
        for (const ITEM_DATA& find : Parcel::Open({{kITEM_GIFT_RND_BOX, 100}}).finds) {
            ++draws[find.ITEM_CODE];
            ++total;
        }
    }
    ASSERT_EQ(total, 2000);
    for (int gift = kITEM_GIFT_ZA; gift <= kITEM_GIFT_ALL_2; ++gift) {
        const std::string name = BundleText(gift) + " : ";
        const std::size_t at = odds.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        // Reading starts right after the name and stops at the percent sign.
        const double stated = std::stod(odds.substr(at + name.size()));
        // At 10% the spread of 2000 draws is about 0.67 points, so a margin of 2.5 rarely fails by
        // chance.
        EXPECT_NEAR(100.0 * draws[gift] / total, stated, 2.5) << name;
    }
}

TEST_F(StoreTest, AVideoRowPaysOnlyForAWatchedVideo) {
    EnterWith(0);
    StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::IsCancelled);
    OpenRubies();
    // After the cancelled video the row is still there, and the same purchase succeeds below.
    Buy("250 rubies");
    EXPECT_EQ(Rubies(), 0);

    sdk.video = StandInSdk::Video::Rewards;
    Buy("250 rubies");
    Buy("1 Shore Pass\nFree");
    EXPECT_EQ(Rubies(), 250);
    EXPECT_EQ(SavedCount(kITEM_TICKET), 1);
    Restart();
    EXPECT_EQ(Rubies(), 250);
    EXPECT_EQ(SavedCount(kITEM_TICKET), 1);
}

TEST_F(StoreTest, ALateVideoPaysForTheRowItWasAskedFor) {
    EnterWith(0);
    StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::Waits);
    OpenRubies();
    Buy("1 Shore Pass\nFree");
    // The tab is changed and the shop closed while the video runs. The reward must still be the
    // pass asked for, and not something from the row or tab shown last.
    Tap("UIShop.OnBtnItemTab");
    Tap("UIShop.OnEscapeEvent");
    sdk.Reward();
    RunFrames(2);
    EXPECT_EQ(SavedCount(kITEM_TICKET), 1);
    EXPECT_EQ(Rubies(), 0);
}

TEST_F(StoreTest, VideoRubiesArriveAndCountAfterTheShopHasClosed) {
    EnterWith(0);
    StandInSdk& sdk = StandInSdk::Install(StandInSdk::Video::Waits);
    OpenRubies();
    Tap(kVideoButton);
    Tap(kConfirm);
    Tap("UIShop.OnEscapeEvent");
    // The reward arrives with no shop on the screen, and must add both the 30 rubies and one to
    // the day's count.
    sdk.Reward();
    RunFrames(2);
    EXPECT_EQ(Rubies(), 30);
    EXPECT_EQ(Saved().LIMITED_AD_VIEW, 1);
}

TEST_F(StoreTest, TheFortiethVideoEarnsQuietAndThenNoVideoIsNeeded) {
    // Set before entering, so the game starts with 39 of the 40 videos watched.
    SetVideosWatched(39);
    EnterWith(0);
    const StandInSdk& sdk = StandInSdk::Install();
    OpenRubies();
    EXPECT_FALSE(ScrollTo("Peace and Quiet")) << "Cash rows never show";
    Shot("shop_rubies_end");
    // This video brings the count to 40 but grants nothing yet. The row has to be tapped once more
    // to collect.
    Buy("39/40");
    EXPECT_EQ(SavedCount(kITEM_REMOVE_AD), 0);

    TapRow("40/40");
    EXPECT_EQ(SavedCount(kITEM_REMOVE_AD), 1);
    EXPECT_FALSE(IsShown("UIPopup"));

    // Once ads are removed, video rows pay on the tap, without a popup or a video. That is why the
    // SDK still counts a single video below.
    TapRow("250 rubies");
    EXPECT_EQ(Rubies(), 250);
    Tap(kVideoButton);
    EXPECT_EQ(Rubies(), 280);
    EXPECT_EQ(sdk.videosShown, 1);
    EXPECT_FALSE(ScrollTo("/40"));
}

TEST_F(StoreTest, QuietCannotBeBoughtEarlyByAnotherPayWay) {
    EnterWith(0);
    OpenRubies();
    // Takes a copy of the table's row and changes how it is paid, so the table itself stays as it
    // was.
    SHOP_DATA row = TableManager::Instance().GetIndexShopData(UIShopSlot::kRowOfEarnedQuiet).value();
    row.PAY_WAY = kPAY_WAY::Ruby;
    auto* slot = PoolManager::Instance().Pop<UIShopSlot>();
    slot->UpdateUI(row);
    slot->OnBtn();
    // The message speaks of unwatched videos and not of missing rubies, so the row's own rule is
    // applied whatever the pay way says.
    EXPECT_TRUE(Sees("不能领取！\nYou have not watched"));
    Tap(kConfirm);
    EXPECT_EQ(SavedCount(kITEM_REMOVE_AD), 0);
}

TEST_F(StoreTest, ABoxWithoutOddsIsGrantedShut) {
    Open(); // No table is loaded yet.
    ExpectLog("nothing to draw for 9111");
    const std::vector<ITEM_DATA> goods{{kITEM_GIFT_RND_BOX, 2}, {kITEM_HINT, 1}};
    const Parcel parcel = Parcel::Open(goods);
    // With no odds to draw from, the boxes are passed on unopened and the hint beside them is
    // unaffected.
    EXPECT_EQ(parcel.granted, goods);
    EXPECT_THAT(parcel.finds, testing::IsEmpty());
}

TEST_F(StoreTest, AnAbsurdHeapOfBoxesIsOpenedOnlyInPart) {
    constexpr int kHeap = 100'000'000;
    EnterWith(0);
    const Parcel parcel = Parcel::Open({{kITEM_GIFT_RND_BOX, kHeap}});
    EXPECT_LT(parcel.finds.size(), 1000U);
    // The boxes left shut are the last entry granted, and together with the finds they make up the
    // full 100,000,000, so none is lost.
    EXPECT_EQ(parcel.granted.back().QTY + std::ssize(parcel.finds), kHeap);
}

TEST_F(StoreTest, TheTopBarWorksOverTheShop) {
    EnterWith(0);
    Tap("UILobby.OnTouchFreeCharging");
    // Closes the event popup that came with the shop. The rows must then be covered by the
    // settings and free again after them.
    Back();
    Tap("UIAsset.OnTouchConfig");
    EXPECT_FALSE(CanTap(kRow)) << "The settings opened beneath the shop";
    Back();
    EXPECT_TRUE(CanTap(kRow));
}

TEST_F(StoreTest, VideoRubiesCoolDownFromTheRewardAndEndAtTheDaysLimit) {
    // Three of the day's five videos are already used, leaving two, so at most 60 rubies can be
    // earned.
    EnterLobby({.LIMITED_AD_VIEW = 3});
    StandInSdk::Install();
    OpenRubies();
    Tap(kVideoButton, "3/5");
    Tap(kConfirm);
    EXPECT_EQ(Rubies(), 30);
    EXPECT_TRUE(Sees("01 : 00"));
    // During the minute of waiting the button opens no popup.
    Tap(kVideoButton);
    EXPECT_FALSE(IsShown("UIPopup"));

    // The wait goes on while the shop is closed: 20 of the 60 seconds are gone when it reopens.
    // Another 41 bring the total to 61, just past the end.
    Wait(20);
    Back();
    OpenRubies();
    EXPECT_TRUE(Sees("00 : 40"));
    Wait(41);
    Tap(kVideoButton, "4/5");
    Tap(kConfirm);
    Wait(61);
    // The limit is reached, so the tap gives a message and no rubies. A restart on the same day
    // doesn't lift it.
    Tap(kVideoButton, "5/5");
    EXPECT_TRUE(Sees("all the videos for today"));
    EXPECT_EQ(Rubies(), 60);
    Quit();
    ReturnToLobby();
    OpenRubies();
    EXPECT_TRUE(CanTap(kVideoButton, "5/5"));
    EXPECT_EQ(Rubies(), 60);
}

TEST_F(StoreTest, ASocialRewardIsPaidOnceAndOnlyWhileTheShopIsOpen) {
    EnterWith(0);
    OpenRubies();
    TapRow("Follow our notices");
    // The shop is closed before the player leaves the game, so the visit earns nothing and the row
    // can still be used later.
    Back();
    Away(5);
    EXPECT_EQ(Rubies(), 0);

    OpenRubies();
    // Three taps and two returns must pay 50 once. Nothing is paid until the player has been away
    // and come back.
    for (int tap = 0; tap < 3; ++tap)
        TapRow("Visit our page");
    EXPECT_EQ(Rubies(), 0);
    Away(5);
    Away(5);
    EXPECT_EQ(Rubies(), 50);
    EXPECT_NE(Saved().FACEBOOK_LIKE, 0);
    EXPECT_EQ(Saved().TWITTER_FOLLOW, 0);

    TapRow("Follow our notices");
    Away(5);
    EXPECT_EQ(Rubies(), 100);
    // Both rewards are taken, 50 each, and their rows have left the list.
    EXPECT_FALSE(ScrollTo("Visit our page"));
    EXPECT_FALSE(Sees("Follow our notices"));
}

TEST_F(StoreTest, EveryRowHasItsPictureAndTextInChinese) {
    UseLanguage("ChineseSimplified");
    EnterWith(0);
    Tap("UIAsset.OnTouchTicket");
    Wait(0.5);
    Shot("zh_event");
    Back();
    Shot("zh_shop_sale");
    Tap("UIShop.OnBtnRubyTab");
    Shot("zh_shop_rubies");
    // Searching for the video counter also brings the end of the list into view for the last
    // picture.
    EXPECT_TRUE(ScrollTo("（0/40）"));
    Shot("zh_shop_rubies_end");
}

} // namespace
