/*
 * Plays single conversations in the room and checks their flow, timing, sound and saved results. A
 * test opens the list, enters through a row or starts a script file directly, and then compares
 * the manager's current line, the transcript and the saved route. Much of it concerns
 * interruptions: the shop, leaving early, a popup that outlives its room, or missing data. The
 * manager outlives the rooms, so what one conversation leaves behind could disturb the next.
 */
#include "ChatTest.h"

#include "chat/room/UIDMAffection.h"
#include "engine/widgets/Slider.h"
#include "framework/core/GameManager.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;
using ChatRoomTest = ChatTest;

TEST_F(ChatRoomTest, FollowsTheAnswersAndRecordsTheConversationOnce) {
    OpenList();
    Tap(kSlot, "Memorandum");
    // Sending this early must be ignored, which the unchanged line index shows.
    Tap(kSend);
    EXPECT_EQ(DMManager::Instance().GetCurrentIndex(), 1) << "it is not the player's turn yet";

    SendUntilAnswers();
    Tap(kAnswer, "agenda");
    EXPECT_TRUE(IsShown("UIDMAffection"));
    // The affection is saved while its popup is still open, not at the end of the conversation.
    EXPECT_EQ(SavedRoute(kOdile).QTY, 5);
    ReadToTheEnd();
    // The match runs across bubbles: the chosen answer, the name of the speaker, then the reply
    // that belongs to it. The lines after it make sure that other branches were not played.
    EXPECT_THAT(Transcript(), HasSubstr("You don't need an agenda to chat.\nOdile\nThen how would one know"));
    EXPECT_THAT(Transcript(), Not(HasSubstr("Carried.")));
    EXPECT_THAT(Transcript(), Not(HasSubstr("ninth step")));
    EXPECT_TRUE(Sees("The meeting is closed.")) << "the room follows the last bubble";
    EXPECT_EQ(SavedRoute(kOdile).ORDER, 2);
    EXPECT_EQ(SavedRoute(kOdile).QTY, 10);

    Tap("UIDMChatRoom.OnEscapeEvent");
    EXPECT_TRUE(Sees("Afternoon 1:00")) << "the next conversation is unlocked";
    // A second reading may still offer the choice, but it must show no affection popup and leave
    // both order and affection as they were.
    Tap(kSlot, "Memorandum");
    SendUntilAnswers();
    Tap(kAnswer, "agenda");
    EXPECT_FALSE(IsShown("UIDMAffection"));
    ReadToTheEnd();
    EXPECT_EQ(SavedRoute(kOdile).ORDER, 2);
    EXPECT_EQ(SavedRoute(kOdile).QTY, 10);
}

TEST_F(ChatRoomTest, AnEndingIsRewardedOnceAndStartsTheRouteAgain) {
    SetHour(19);
    GAME_DATA save = Progress({.CHAR_CODE = kOdile, .QTY = 50, .GROUP = 4, .ORDER = 4});
    // The second pass starts from the same save except for the story record, so a difference in
    // the result can only come from the ending being known.
    for (const bool isFirstTime : {true, false}) {
        OpenList(save);
        Tap(kSlot, "Not Recommended");
        ReadToTheEnd();
        EXPECT_THAT(Transcript(), HasSubstr("Wren would be of no use"));
        EXPECT_EQ(static_cast<bool>(Sees("the closest ending")), isFirstTime);
        // Each pass starts with no rubies, so the second must end at 0 and not at 100.
        EXPECT_EQ(SavedCount(Constants::kITEM_RUBY), isFirstTime ? 100 : 0);
        EXPECT_EQ(SavedRoute(kOdile).ORDER, 1);
        EXPECT_EQ(SavedRoute(kOdile).QTY, 0);
        if (isFirstTime)
            Tap("UIPopup.OnBtnConfirm");
        Back();
        // The affection is back at 0, below the 45 that the other ending needs, so the list offers
        // the first one again.
        EXPECT_TRUE(Sees("Yours Faithfully"));
        // Only the record of read stories is carried over. Taking the whole save would also take
        // the reset route, and the ending would not be listed.
        save.DM.STORY = Saved().DM.STORY;
        Quit();
    }
}

TEST_F(ChatRoomTest, TheSpeedButtonShortensTheWait) {
    OpenList();
    // Pass by pass the button is tapped 0 to 4 times, for speeds of 1, 1.5, 2, 3 and 1 again. The
    // speed starts afresh with each room: if it carried over, the third pass would already have
    // three taps behind it and wait a third of a second instead of half.
    for (int taps = 0; const float delay : {1.0F, 1 / 1.5F, 0.5F, 1 / 3.0F, 1.0F}) {
        Tap(kSlot, "Memorandum");
        for (int i = 0; i < taps; ++i)
            Tap("UIDMChatRoom.OnTouchSpeed");
        ++taps;
        WaitUntil([] { return DMManager::Instance().GetCurrentIndex() == 2; });
        // Looks just before and just after the expected moment. For a delay of 0.5 the line must
        // be absent at 0.45 seconds and present at 0.55.
        Wait(delay - 0.05);
        EXPECT_FALSE(Sees("MEMORANDUM")) << delay;
        Wait(0.1);
        EXPECT_TRUE(Sees("MEMORANDUM")) << delay;
        Back();
    }
}

TEST_F(ChatRoomTest, TheShopPausesItAndNeverSkipsThePlayersTurn) {
    const auto visitShop = [this] {
        Tap("UIAsset.OnTouchRuby");
        WaitFor("UIShop");
        // Five seconds are well beyond the wait of about one second between lines, so a
        // conversation that ran on under the shop would show.
        Wait(5);
        // The shop may open under an offer.
        if (IsShown("UIEventPopup"))
            Back();
        Tap("UIShop.OnEscapeEvent");
    };
    OpenList();
    Tap(kSlot, "Memorandum");
    visitShop();
    EXPECT_EQ(DMManager::Instance().GetCurrentIndex(), 1);

    WaitUntil([this] { return IsMyTurn(); });
    visitShop();
    Wait(5);
    // Coming back from the shop on the player's turn must not send the line for them.
    EXPECT_THAT(Transcript(), Not(HasSubstr("Good morning, Odile.")));
    ReadToTheEnd();
}

TEST_F(ChatRoomTest, LeavingUnderTheAffectionPopupEndsTheConversation) {
    OpenList();
    Tap(kSlot, "Memorandum");
    SendUntilAnswers();
    Tap(kAnswer);
    Back();
    EXPECT_FALSE(DMManager::Instance().IsPlay());
    // A late request to move on, after the conversation has ended, must do nothing.
    DMManager::Instance().MoveToNext(2);

    // The popup closes while another conversation runs, and must not move that one on.
    StartFile("chat_odile_1");
    WaitForClose("UIDMAffection");
    EXPECT_LE(DMManager::Instance().GetCurrentIndex(), 2);
    EXPECT_EQ(SavedRoute(kOdile).ORDER, 1);
}

TEST_F(ChatRoomTest, AFadeSilencesItsOwnMusicButNotTheLobbys) {
    const HeadlessAudio& audio = Platform().GetAudio();
    // The fade takes two seconds, so one second after its line the volume is near 0.5.
    const auto playUntilHalfFaded = [&] {
        StartFile("test_sounds");
        WaitUntil([this] { return static_cast<bool>(Sees("Hush")); });
        Wait(1);
    };
    OpenList();
    playUntilHalfFaded();
    ASSERT_TRUE(audio.Music());
    EXPECT_EQ(audio.Music()->name, "HEARTH");
    EXPECT_NEAR(audio.Music()->volume, 0.5, 0.05);
    EXPECT_THAT(audio.Effects(), testing::Contains("Chime"));
    Wait(5);
    EXPECT_FALSE(audio.Music());
    EXPECT_EQ(SavedRoute(kOdile).ORDER, 1) << "no line ends this conversation";

    Back();
    playUntilHalfFaded();
    Back();
    // The remaining second of the fade passes here. If it went on after the room closed, it would
    // turn down the lobby's music.
    Wait(3);
    ASSERT_TRUE(audio.Music());
    EXPECT_EQ(audio.Music()->name, "LOBBY");
    EXPECT_FLOAT_EQ(audio.Music()->volume, 1);
}

TEST_F(ChatRoomTest, AnAffectionWithoutAMaximumShowsAnEmptyGauge) {
    // Character 9 has affection in the save but no row to give its maximum, so the gauge must read
    // 0 in spite of the 5.
    OpenList(Progress({.CHAR_CODE = 9, .QTY = 5}));
    ExpectLog("DM_AFFECTION has no row for 9");
    GameManager::Instance().PushAndGet<UIDMAffection>()->UpdateUI(9);
    EXPECT_EQ(Part<UIDMAffection>("Card/Gauge").GetComponent<ProgressBar>()->Value(), 0);
    WaitForClose("UIDMAffection");
}

TEST_F(ChatRoomTest, WhatIsMissingIsLoggedAndPlayGoesOn) {
    UseLanguage("ChineseSimplified");
    OpenList();
    // Announced before the conversation starts, as the message comes while it is being opened.
    ExpectLog("\"nowhere\" has no lines");
    StartFile("nowhere");
    Wait(3);
    Back();

    ExpectLog("localized illust missing : Textures/DM/ChineseSimplified/odile_mugs.png");
    ExpectLog("illust texture NOT FOUND : lost ");
    ExpectLog("Textures/DM/lost_ending.png");
    ExpectLog("\"test_faults\" has no line 5");
    StartFile("test_faults");
    WaitUntil([this] { return IsMyTurn(); });
    EXPECT_FALSE(Sees("Found")) << "the picture for all languages shows instead";
    EXPECT_TRUE(Sees("In its place"));
    Tap(kSend);
    // After this turn the script leads to a line that does not exist. The room must still close on
    // Back, and the conversation must not count as read.
    Wait(3);
    Back();
    EXPECT_FALSE(IsShown("UIDMChatRoom"));
    EXPECT_EQ(SavedRoute(kOdile).ORDER, 1);
}

} // namespace
} // namespace Testing
