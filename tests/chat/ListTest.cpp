/*
 * Checks the conversation list: its tutorial, which character it opens on, which rows it refuses,
 * sells or lists, and what it saves. Each test sets the hour and a save first, since these decide
 * what the list shows, then opens it and taps rows and tabs. Several tests read a conversation
 * through to see the list or the route change. Where the packed data cannot produce a state, a
 * test edits the scripts or a row itself.
 */
#include "ChatTest.h"

#include "chat/list/UIDMList.h"
#include "chat/list/UIDMTutorial.h"
#include "player/TableManager.h"
#include "support/EditedScripts.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using ChatListTest = ChatTest;

constexpr const char* kTab = "UIDMCharacterSlot.OnTouchSlot";
constexpr const char* kRewind = "UIDMSlot.OnTouchRevertTime";
constexpr const char* kBuy = "UIDMRevertTimePopup.OnTouchPurchase";
constexpr const char* kNextStep = "UIDMTutorial.OnTouchScreen";

// The list must be open, as the looked-up pointer is followed without a check.
SceneObject& ListObject() {
    return GameManager::Instance().GetObject<UIDMList>()->Object();
}

TEST_F(ChatListTest, TheFirstVisitTeachesAndRewardsOnce) {
    const int bun = Constants::kITEM_GIFT_ALL_1;
    // The braces pass a blank save. Leaving the argument out would use Progress(), in which the
    // tutorial has already been had.
    OpenList({});
    // The visit is saved as soon as the tutorial opens, not when it ends.
    EXPECT_GT(Saved().DM.TUTORIAL, 0);

    Back();
    EXPECT_TRUE(IsShown("UIDMList"));
    auto* tutorial = GameManager::Instance().GetObject<UIDMTutorial>();
    // Called on the object and not through Tap, so that no frame passes between the two touches.
    tutorial->OnTouchScreen();
    tutorial->OnTouchScreen();
    EXPECT_TRUE(Sees("at their own hours")) << "two taps in one frame are one step";
    // The tutorial stands at its second step. Two of these taps reach the fourth and last, and the
    // third must change nothing.
    for (int i = 0; i < 3; ++i)
        Tap(kNextStep);
    EXPECT_TRUE(IsShown("UIDMTutorial")) << "the last step waits for its button";
    Tap("UIDMTutorial.OnTouchEvent");
    ReadToTheEnd();
    EXPECT_THAT(Transcript(), HasSubstr("Good night, everyone."));
    // The practice conversation leaves no route in the save.
    EXPECT_THAT(Saved().DM.CHARACTER, testing::IsEmpty());

    Back();
    Back();
    Tap("UILobby.OnTouchDM");
    EXPECT_FALSE(IsShown("UIDMTutorial"));
    // Still one after the second visit, so neither the practice nor the return to the list pays
    // again.
    EXPECT_EQ(SavedCount(bun), 1);
}

TEST_F(ChatListTest, ATutorialWithoutStepsClosesAndStillStartsThePractice) {
    EditedScripts scripts(Platform().ContentFolder());
    scripts["Scripts/DM/DM_TUTORIAL.json"] = "[]";
    // The edited scripts have to be in use before OpenList starts the game with them.
    UseContent(scripts.Write());
    ExpectLog("DM_TUTORIAL has no steps");
    OpenList({});
    EXPECT_FALSE(IsShown("UIDMTutorial"));
    EXPECT_GT(Saved().DM.TUTORIAL, 0);
    ReadToTheEnd();
    EXPECT_THAT(Transcript(), HasSubstr("Good night, everyone."));
    Back();
    EXPECT_TRUE(CanTap(kSlot, "Memorandum"));
}

TEST_F(ChatListTest, ARestartDuringTheTutorialStartsNoConversation) {
    OpenList({});
    // Closing the tutorial normally leads on to the practice conversation. A restart closes it
    // too, but must not have that effect.
    RestartGame();
    WaitFor("UITitle");
    EXPECT_FALSE(DMManager::Instance().IsPlay());
}

TEST_F(ChatListTest, OpensOnWhoeverIsWritingElseOnTheFurthestRoute) {
    // Posy's route is the furthest, yet at 09:00 Odile is the one writing, so the list opens on
    // her. At 03:00 nobody is, and Posy's route decides.
    const GAME_DATA save = Progress({.CHAR_CODE = kPosy, .GROUP = 3, .ORDER = 3});
    OpenList(save);
    EXPECT_TRUE(Sees("Memorandum No. 1"));

    // The game is quit and opened again because the choice is made when the list opens.
    Quit();
    SetHour(3);
    OpenList(save);
    EXPECT_TRUE(Sees("Out at the Elbow"));
    EXPECT_TRUE(Sees("Morning 9:30"));
    EXPECT_TRUE(Sees("Afternoon 2:00"));

    // These rows come back from the pool, and must not keep Posy's hours.
    Tap(kTab, "Odile");
    EXPECT_FALSE(Sees("Afternoon"));
    EXPECT_EQ(std::ranges::count(Look().buttons, kRewind, &Inspection::Control::handler), 1);
}

TEST_F(ChatListTest, RefusesWithAReason) {
    SetHour(15);
    OpenList(Progress({.CHAR_CODE = kOdile, .GROUP = 2, .ORDER = 1}));
    // One row for each kind of refusal: outside its hours, ahead of the player's progress, and
    // without a text so far. In each case the reason shows and no room opens.
    for (const auto& [title, reason] : {std::pair{"Memorandum", "Nobody is writing"},
                                        {"The Sixth Hook", "Read the earlier"},
                                        {"To Whom", "has not been written"}}) {
        Tap(kSlot, title);
        EXPECT_TRUE(Sees(reason));
        EXPECT_FALSE(IsShown("UIDMChatRoom"));
    }

    auto* tab = ListObject().GetComponentInChildren<UIDMCharacterSlot>();
    // The tab is locked by hand, with a callback that fails the test if the touch gets through to
    // it.
    tab->UpdateUI({kOdile, "dm_tap_01", true}, [](int) { ADD_FAILURE() << "A locked tab was chosen"; });
    Tap(kTab, "Odile");
    EXPECT_TRUE(Sees("has no slate yet"));
}

TEST_F(ChatListTest, SellsAConversationOutsideItsHours) {
    // At 09:00 Posy's conversation is outside its hours, so it is for sale: 30 rubies less the
    // price of 20 leave 10.
    OpenList(Progress({.CHAR_CODE = kOdile}, 30));
    Tap(kTab, "Posy");
    Tap(kRewind);
    Tap(kBuy, "20");
    EXPECT_EQ(SavedCount(Constants::kITEM_RUBY), 10);
    EXPECT_THAT(Saved().DM.PURCHASE, testing::ElementsAre(testing::Field(&UserDMPurchaseData::INDEX, 6201)));
    // The bought row no longer offers a rewind, and no other row does yet.
    EXPECT_FALSE(CanTap(kRewind));
    Tap(kSlot, "How Long");
    ReadToTheEnd();
    // A bought conversation counts as progress like any other, so the route moves from order 1 to
    // 2.
    EXPECT_EQ(SavedRoute(kPosy).ORDER, 2);

    // What is left does not pay for the next one.
    Back();
    Tap(kRewind);
    Tap(kBuy);
    // The shop takes the place of the popup, and neither the rubies nor the list of purchases may
    // change.
    EXPECT_TRUE(IsShown("UIShop"));
    EXPECT_FALSE(IsShown("UIDMRevertTimePopup"));
    EXPECT_EQ(SavedCount(Constants::kITEM_RUBY), 10);
    EXPECT_EQ(Saved().DM.PURCHASE.size(), 1U);
}

TEST_F(ChatListTest, ListsTheEndingThatTheAffectionHasEarned) {
    SetHour(19);
    // The two values lie on either side of the limit: 44 still gives the first ending, 45 already
    // the second.
    for (const int affection : {44, 45}) {
        OpenList(Progress({.CHAR_CODE = kOdile, .QTY = affection, .GROUP = 4, .ORDER = 4}));
        EXPECT_EQ(static_cast<bool>(Sees("Yours Faithfully")), affection == 44);
        EXPECT_EQ(static_cast<bool>(Sees("Not Recommended")), affection == 45);
        Quit();
    }
}

TEST_F(ChatListTest, ASingleEndingStaysListed) {
    OpenList();
    // Packing refuses such a route, so the second ending's row is turned into an ordinary one here.
    const SceneObject& rows = ListObject().GetComponentInChildren<ScrollView>()->Content();
    rows.Children().back()->GetComponent<UIDMSlot>()->UpdateUI(
        TableManager::Instance().GetCharCodeDMStorySeqList(kOdile).front());
    // Makes the list work out its locked rows again, now with a single ending among them. That
    // ending must not be hidden as if another had been earned.
    GameManager::Instance().Notify<UIDMList>(DMListNotify::UpdateLockSlot);
    EXPECT_TRUE(Sees("Yours Faithfully"));
}

} // namespace
} // namespace Testing
