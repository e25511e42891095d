/*
 * Drives conversations for the chat tests through the real screens. The helpers prepare a save and
 * an hour, open the list or start a file directly, and then send and answer until a condition
 * holds. Results are read from the labels in the room and from the saved route. The room is looked
 * up afresh on each call, so no helper keeps a pointer to a closed one.
 */
#include "ChatTest.h"

#include "chat/room/UIDMChatRoom.h"
#include "player/GameTime.h"
#include "player/Rows.h"

namespace Testing {
namespace {

// Walks depth first, a label before its children, with a line break after each text, so tests can
// match neighbouring bubbles in one string. An inactive child is left out with everything below
// it.
void CollectTexts(const SceneObject& object, std::string& texts) {
    if (const auto* label = object.GetComponent<Label>())
        texts += label->Text() + "\n";
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf())
            CollectTexts(*child, texts);
    }
}

const UIDMChatRoom* Room() {
    return GameManager::Instance().GetObject<UIDMChatRoom>();
}

// The finish mark is looked for in the last row only. The room must be open and have at least one
// row, which is why ReadToTheEnd waits for the room first.
bool HasFinished() {
    const SceneObject& content = Room()->Object().GetComponentInChildren<ScrollView>()->Content();
    const SceneObject* finish = content.Children().back()->Find("Finish");
    return finish && finish->IsActiveInHierarchy();
}

} // namespace

// Set in the constructor, because the fixture's SetUp runs after it.
ChatTest::ChatTest() {
    UseContent(System::ProgramFolder() / "chat_content");
}

GAME_DATA ChatTest::Progress(UserDMCharacterData character, int rubies) {
    GAME_DATA save;
    save.NICK = "Wren";
    save.ITEMS = {{Constants::kITEM_RUBY, rubies}};
    save.DM = {.TUTORIAL = 1, .CHARACTER = {std::move(character)}};
    return save;
}

void ChatTest::SetHour(int hour) {
    // Counts from the start of the current day, so a smaller hour turns the clock back: 3 after 9
    // is the same day's early morning.
    Platform().GetClock().SetUtcMilliseconds(GameTime::StartOfDay(Now()) + hour * GameTime::kHour);
}

void ChatTest::OpenList(GAME_DATA save) {
    EnterLobby(std::move(save));
    Tap("UILobby.OnTouchDM");
    WaitFor("UIDMList");
}

void ChatTest::StartFile(std::string name) {
    DMManager::Instance().StartDM(
        {.TYPE = DMStorySeqData::kTYPE::Normal, .STORY_NAME = std::move(name), .GROUP = {kOdile, 1}, .ORDER = 1});
}

// The affection popup lies over the room, so the turn does not count as the player's until it has
// closed.
bool ChatTest::IsMyTurn() const {
    return Room() && Room()->IsActiveButton() && !IsShown("UIDMAffection");
}

void ChatTest::SendUntilAnswers() {
    ReadUntil([] { return DMManager::Instance().GetState() == DMManager::kSTATE::Select; });
    Tap(kSend);
}

void ChatTest::ReadUntil(const std::function<bool()>& condition) {
    // A bound on the turns makes a looping conversation fail instead of hanging the test.
    constexpr int kMostTurns = 30;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        WaitUntil([&] { return condition() || IsMyTurn(); });
        // Checked before sending, so a condition that already holds is not overrun by another
        // turn.
        if (condition())
            return;
        Tap(kSend);
        if (CanTap(kAnswer))
            Tap(kAnswer);
    }
    Abort("The conversation goes round in circles");
}

void ChatTest::ReadToTheEnd() {
    WaitFor("UIDMChatRoom");
    ReadUntil(HasFinished);
}

std::string ChatTest::Transcript() {
    std::string texts;
    if (Room())
        CollectTexts(Room()->Object(), texts);
    return texts;
}

UserDMCharacterData ChatTest::SavedRoute(int charCode) {
    const GAME_DATA save = Saved();
    const auto* route = Rows::Find(save.DM.CHARACTER, &UserDMCharacterData::CHAR_CODE, charCode);
    // The pointer leads into the local save, so the row is returned as a copy.
    return route ? *route : UserDMCharacterData{};
}

void ChatTest::Review(std::string_view name) {
    Wait(0.5);
    Shot(Format("chat-{0}-{1}", Platform().GetDevice().language, name));
    EXPECT_THAT(Look().flaws, testing::IsEmpty()) << name;
}

} // namespace Testing
