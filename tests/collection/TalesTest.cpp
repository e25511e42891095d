/*
 * Covers the side stories from purchase to illustration. A tale is paid for with rubies, becomes
 * an item in the save, and is entered in the DLC list once it has been read. The later tests edit
 * the loaded table in the lobby, before the screen that reads it is opened.
 */
#include "CollectionTest.h"

#include "engine/assets/Picture.h"

namespace Testing {
namespace {

using TalesTest = CollectionTest;

TEST_F(TalesTest, BuysReadsAndShowsTheIllustration) {
    OpenTales({.ITEMS = {{kRuby, 500}}});
    Tap("UIDLCTab.OnTouch", 1);
    // Playing comes before paying here, and must neither start the story nor get in the way of the
    // purchase.
    Tap("UIDLC.OnTouchPlay");
    Tap("UIDLC.OnTouchPayment");
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_EQ(SavedCount(kRuby), 0);
    EXPECT_EQ(SavedCount(8602), 1);
    EXPECT_FALSE(CanTap("UIDLC.OnTouchPayment"));
    // Owning the tale is not enough for its illustration, which opens only after the reading
    // below.
    Tap("UIDLC.OnTouchIllust");
    EXPECT_FALSE(IsShown("UIFade"));

    Tap("UIDLC.OnTouchPlay");
    ReadStory();
    EXPECT_THAT(Saved().DLC, testing::ElementsAre(8502));
    EXPECT_THAT(Part<UIDLC>("Blurb/Illustration").GetComponent<TextureView>()->GetPicture()->Name(),
                testing::HasSubstr("8502_on"));
    Tap("UIDLC.OnTouchIllust");
    Tap("UIDiaryIllust.OnEscapeEvent");
    WaitForClose("UIDiaryIllust");
    EXPECT_TRUE(IsShown("UIDLC"));
}

TEST_F(TalesTest, TooFewRubiesBuyNothing) {
    // One ruby short of the price of 500.
    OpenTales({.ITEMS = {{kRuby, 499}}});
    Tap("UIDLC.OnTouchPayment");
    EXPECT_TRUE(Sees("确定消耗500钻石解锁该DLC吗？\nSpend 500 rubies"));
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_TRUE(Sees("enough rubies"));
    EXPECT_EQ(SavedCount(kRuby), 499);
    EXPECT_EQ(SavedCount(8601), 0);
}

TEST_F(TalesTest, AStoryWithoutAnItemCostsNothing) {
    EnterLobby({.ITEMS = {{kRuby, 500}}});
    // No item answers to this name, so there is nothing to sell and the rubies must stay.
    Edit(TableManager::Instance().GetDLCDatas()).front().PID = "turnips";
    Tap("UILobby.OnTouchDLC");
    Tap("UIDLC.OnTouchPayment");
    ExpectLog("turnips");
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_EQ(SavedCount(kRuby), 500);
}

TEST_F(TalesTest, AStoryToComeCannotBeChosenAndAnEmptyTableCloses) {
    EnterLobby();
    auto& rows = Edit(TableManager::Instance().GetDLCDatas());
    // Twice the current time lies far in the future, so the second tale is not open yet.
    rows[1].OPEN_DT = Now() * 2;
    Tap("UILobby.OnTouchDLC");
    Tap("UIDLCTab.OnTouch", 1);
    EXPECT_TRUE(Sees("not washed ashore"));
    // The refused tap leaves the first tale selected.
    EXPECT_TRUE(Sees("Turnip Lanterns"));
    Back();

    // The reference still points at the game's own table, so the next visit finds it empty.
    rows.clear();
    ExpectLog("no stories");
    Tap("UILobby.OnTouchDLC");
    EXPECT_FALSE(IsShown("UIDLC"));
}

} // namespace
} // namespace Testing
