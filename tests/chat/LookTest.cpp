/*
 * Runs each chat test once per language and looks for texts that do not fit. The first test walks
 * through the screens in one long session, taking a shot at each stage, so its steps depend on one
 * another. The second reads the conversations in the table from start to end and checks what each
 * leaves in the save.
 */
#include "ChatTest.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureView.h"
#include "framework/core/GameManager.h"
#include "player/TableManager.h"

namespace Testing {
namespace {

class ChatLookTest : public ChatTest, public testing::WithParamInterface<const char*> {
protected:
    // The parameter is already available in the constructor, so the language is chosen before
    // SetUp runs.
    ChatLookTest() { UseLanguage(GetParam()); }
};

TEST_P(ChatLookTest, EveryScreenFits) {
    SetHour(19);
    GAME_DATA save = Progress({.CHAR_CODE = kOdile, .QTY = 45, .GROUP = 4, .ORDER = 4}, 120);
    // Progress marks the tutorial as had. Setting it back to 0 makes the list open with it,
    // although the route is far along.
    save.DM.TUTORIAL = 0;
    OpenList(save);
    for (const char* step : {"step1", "step2", "step3"}) {
        Review(step);
        Tap("UIDMTutorial.OnTouchScreen");
    }
    Review("step4");
    // The last step's button leads into the practice conversation, whose room the next shots show.
    Tap("UIDMTutorial.OnTouchEvent");
    WaitUntil([this] { return IsMyTurn(); });
    Review("turn");
    SendUntilAnswers();
    Review("answers");
    Back();

    Review("list");
    Tap("UIDMCharacterSlot.OnTouchSlot", 1);
    Review("locked");
    Tap("UIDMSlot.OnTouchRevertTime");
    Review("rewind");
    Back();

    StartFile("chat_odile_2");
    WaitUntil([this] { return IsMyTurn(); });
    Review("picture");
    SendUntilAnswers();
    Tap(kAnswer);
    Review("affection");
    Back();

    DMManager::Instance().StartDM(TableManager::Instance().GetCharCodeDMStorySeqList(kOdile).back());
    // Taken after StartDM, which opens the room. The references into it are used until the end of
    // the test, so the room must stay open that long.
    SceneObject& room = GameManager::Instance().GetLayer<UIDMChatRoom>()->Object();
    const auto& illust = *room.Find("Illust")->GetComponent<TextureView>();
    ReadUntil([&] { return illust.IsRunning(); });
    Wait(1);
    // One second into a fade of two seconds gives 1 / 2 = 0.5. The tolerance leaves room for the
    // frames in between.
    EXPECT_NEAR(illust.Alpha(), 0.5, 0.05) << "it fades in over the line's two seconds";
    Wait(1);
    Review("illustration");
    ReadToTheEnd();
    // The illustration must have stopped by the end, and the wallpaper that the conversation set
    // must remain.
    EXPECT_FALSE(illust.IsRunning());
    EXPECT_EQ(room.Find("Wallpaper")->GetComponent<Sprite>()->SpriteName(), "chalk_warm");
    Review("reward");
    Tap("UIPopup.OnBtnConfirm");
    Review("finish");
}

TEST_P(ChatLookTest, EveryConversationCanBeReadToItsEnd) {
    OpenList();
    // The ordinary conversations come first, because an ending sets its route back to the
    // beginning.
    for (const auto type : {DMStorySeqData::kTYPE::Normal, DMStorySeqData::kTYPE::Ending}) {
        for (const DMStorySeqData& row : TableManager::Instance().GetTypeDMStorySeqList(type)) {
            SCOPED_TRACE(row.STORY_NAME);
            DMManager::Instance().StartDM(row);
            // The fastest automatic play shortens the waits between lines.
            DMManager::Instance().Auto = DMManager::kAUTO::Fast3X;
            ReadToTheEnd();
            if (type == DMStorySeqData::kTYPE::Ending)
                Tap("UIPopup.OnBtnConfirm");
            else
                EXPECT_EQ(SavedRoute(row.GROUP.MAIN).ORDER, row.ORDER + 1);
            Back();
        }
    }
    EXPECT_EQ(Saved().DM.STORY.size(), 10U);
}

// The language is used as the end of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ChatLookTest, testing::Values("English", "ChineseSimplified"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace Testing
