/*
 * Plays patrols, memories and gifts on the map, each test from a save of its own. A patrol is
 * asked for with the episode button, goes to a keeper through a visit and an answer, and shows in
 * the saved tickets, patrol list and episode index. Gifts raise a keeper's points, which are saved
 * as an item count under the keeper's own code. Where taps can't set up a case, the test goes to
 * the story manager or pushes the screen itself.
 */
#include "LobbyTest.h"
#include "lobby/map/UIMonologue.h"
#include "story/StoryManager.h"

namespace {

using testing::ElementsAre;

constexpr int kBeforePatrol = 12;
constexpr int kOdilesEnding = 34;
constexpr int kBramsPatrol = 43;
constexpr int kOdilesFirstMemory = 61;
constexpr int kInk = 2000; ///< For Odile, with a story.
constexpr int kBuns = 2005;
constexpr int kSeaGlass = 2006;

class MapTest : public LobbyTest {
protected:
    // Settles first, so that it can follow directly on the tap or Back that brings the options up.
    void Answer(std::string_view option) {
        Settle();
        Tap("UIDistractorSlot.OnBtn", option);
    }
    void AskForPatrol(std::string_view keeper) {
        Tap("UILobby.OnTouchEpisode");
        Settle();
        Visit(keeper);
    }
    // The position counts the gifts still held, so it can mean another gift once one runs out.
    void Give(int position) {
        Tap("UIGift.OnBtn", position);
        WaitForClose("UIPreferenceDegreeEffect");
    }
    bool Sparkles(const std::string& keeper) {
        return Part<UILobby>("Content/Map/" + keeper + "/Sparkles").IsActiveSelf();
    }
};

TEST_F(MapTest, APatrolCostsATicketAndMovesTheStoryOn) {
    EnterLobby({.LAST_EPISODE_INDEX = kBeforePatrol, .ITEMS = {{kTicket, 2}}});
    AskForPatrol("Posy");
    Answer("someone else");
    EXPECT_TRUE(IsShown("UIMonologue"));
    Visit("Bram");
    Answer("Go together");
    ExpectCount(kTicket, 1);
    // Starting is what pays: the ticket count has gone from 2 to 1 and the patrol is listed before
    // the story is read to its end.
    EXPECT_THAT(Saved().SPINOFF, ElementsAre(kBramsPatrol));

    ReadStoryToEnd();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kBeforePatrol + 1);
    EXPECT_GT(SavedCount(CHAR_103), 0);
    GoToMap();
    Visit("Bram");
    EXPECT_TRUE(IsShown("UIMemoryPopup"));
}

TEST_F(MapTest, WithoutATicketOnlyAnOwnedPatrolStarts) {
    EnterLobby({.LAST_EPISODE_INDEX = kBeforePatrol, .SPINOFF = {kBramsPatrol}});
    AskForPatrol("Teo");
    Answer("Go together");
    Confirm();
    WaitFor("UIShop");
    // The top bar has moved to the shop's own depth while the shop lies over the lobby.
    EXPECT_EQ(GameManager::Instance().GetLayer<UIAsset>()->GetPanel()->Depth(),
              GameManager::Instance().GetLayer<UIShop>()->Depth);
    CloseWithBack("UIShop");

    Answer("someone else");
    Visit("Bram");
    Answer("Go together");
    WaitForClose("UILobby");
    ExpectCount(kTicket, 0);
}

TEST_F(MapTest, APatrolIsGivenUpOnlyByItsButton) {
    EnterLobby({.LAST_EPISODE_INDEX = kBeforePatrol, .ITEMS = {{kTicket, 1}}});
    AskForPatrol("Suyin");
    Answer("Sit this one out");
    Back();
    Answer("Sit this one out");
    Tap("UISubTitlePopup.OnBtnConfirm");
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kBeforePatrol);

    Answer("Sit this one out");
    // In this popup the cancel handler gives the patrol up and the confirm handler keeps it: the
    // index is still 12 after confirm and 13 after cancel, with the ticket unspent.
    Tap("UISubTitlePopup.OnBtnCancel");
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kBeforePatrol + 1);
    ExpectCount(kTicket, 1);
    EXPECT_TRUE(CanTap("UILobby.OnTouchEpisode", "Next episode"));
    EXPECT_FALSE(IsShown("UICharacter"));
}

TEST_F(MapTest, SwipingAwayFromThePromptPutsThePatrolOff) {
    EnterLobby({.LAST_EPISODE_INDEX = kBeforePatrol});
    Tap("UILobby.OnTouchEpisode");
    Settle();
    Drag({60, 280}, {260, 280});
    EXPECT_FALSE(IsShown("UIMonologue"));
    GoToMap();
    Visit("Odile");
    Back();
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, kBeforePatrol);
    EXPECT_TRUE(CanTap("UIMapSlot.OnBtnSpinOff"));
}

TEST_F(MapTest, AReplayedPatrolLeavesNoPatrolToGiveUp) {
    EnterLobby({.ENDING_LIST = {kBramsPatrol}, .LAST_EPISODE_INDEX = 3});
    // The diary can be tapped while the map slides away, so its replay may begin and end in the lobby scene.
    StoryManager& story = StoryManager::Instance();
    story.SetSpinOffCharCode(CHAR_103);
    story.PrepareEpisode(kEPISODE_TYPE::Patrol);
    story.SetIsReplay(true);
    story.StartEpisode();
    ReadStoryToEnd();

    GoToMap();
    Visit("Bram");
    EXPECT_TRUE(IsShown("UIMemoryPopup"));
}

TEST_F(MapTest, AnEndingThatAsksForNothingLeavesItsGaugeAlone) {
    EnterLobby({.ITEMS = {{CHAR_101, 5}}});
    // With 5 points against an ending that asks for 0, a bare comparison would count the gauge as
    // full.
    Edit(*StoryManager::GetDirectionSeqData(kOdilesEnding)).ENDING_VALUE = 0;
    GameManager::Instance().Notify<UILobby>(LobbyNotify::RefreshPreferenceDegree);
    EXPECT_FALSE(Sparkles("Odile"));
}

TEST_F(MapTest, ThePromptTypesATagTogetherWithItsLetter) {
    EnterLobby();
    GameManager::Instance().PushAndGet<UIMonologue>()->UpdateUI("[FF0000]甲b[-]c[12:456[-]");
    const Label* label = Part<UIMonologue>("Talk").GetComponent<Label>();
    for (const std::string_view typed : {"[FF0000]甲", "[FF0000]甲b", "[FF0000]甲b[-]c", "[FF0000]甲b[-]c["}) {
        // The lambda takes the text as it stands now, so each wait ends at the next change, and a
        // tag typed as a step of its own would fail the comparison.
        WaitUntil([&, before = label->Text()] { return label->Text() != before; });
        EXPECT_EQ(label->Text(), typed);
    }
    Settle();
    EXPECT_TRUE(label->Text().ends_with("456[-]"));
}

TEST_F(MapTest, MemoriesOpenWithTheirEndings) {
    // Suyin's ending is the one left out, so both locks show: her first memory wants that ending,
    // and Odile's second wants all five.
    EnterLobby({.ENDING_LIST = {kOdilesEnding, 35, 36, 37}, .ITEMS = {{kTicket, 1}}});
    GoToMap();
    Visit("Suyin");
    Tap("UIMemoryButton.OnBtn", 0);
    EXPECT_TRUE(Sees("Reach Suyin's ending"));
    Back();
    Visit("Odile");
    Tap("UIMemoryButton.OnBtn", 1);
    EXPECT_TRUE(Sees("all five keepers"));

    Tap("UIMemoryButton.OnBtn", 0);
    ReadStoryToEnd();
    EXPECT_THAT(Saved().SPINOFF, ElementsAre(kOdilesFirstMemory));
    ExpectCount(kTicket, 0);
    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 1);
}

TEST_F(MapTest, AGiftIsTakenOnceByEachKeeperThatItSuits) {
    // A bun is worth 7 points: Posy goes from 143 to 150 and sparkles, Bram from 142 to 149 and
    // does not. The second bun offered to Posy is refused, so it adds nothing and is left for
    // Bram.
    EnterLobby({.ITEMS = {{kInk, 1}, {kBuns, 2}, {kSeaGlass, 1}, {CHAR_102, 143}, {CHAR_103, 142}}});
    GoToMap();
    Visit("Posy");
    Give(0);
    EXPECT_TRUE(Sees("meant for Odile"));
    Give(1);
    EXPECT_TRUE(Sees("Mind the pins"));
    Give(1);
    EXPECT_TRUE(Sees("already given"));
    EXPECT_EQ(SavedCount(CHAR_102), 150);
    Back();

    Visit("Bram");
    Give(1);
    EXPECT_TRUE(Sparkles("Posy"));
    EXPECT_FALSE(Sparkles("Bram")) << "one point short";
    // The last bun has gone, and the sea glass has taken its place.
    Give(1);
    EXPECT_THAT(Saved().GIFTS[CHAR_103], ElementsAre(kBuns, kSeaGlass));
    EXPECT_EQ(SavedCount(kInk), 1);
    EXPECT_EQ(SavedCount(kBuns), 0);
    ExpectTopBarAsSaved();
}

TEST_F(MapTest, AKeepersOwnGiftStartsItsStoryAfterTheHearts) {
    EnterLobby({.ITEMS = {{kInk, 1}}});
    GoToMap();
    Visit("Odile");
    // Give would wait for the effect to close; here the popup must be seen, and the gift found
    // saved, before the story takes over.
    Tap("UIGift.OnBtn");
    EXPECT_TRUE(IsShown("UIMemoryPopup"));
    EXPECT_THAT(Saved().GIFTS[CHAR_101], ElementsAre(kInk));
    ReadStoryToEnd();
    EXPECT_EQ(SavedCount(CHAR_101), 15);

    GoToMap();
    Visit("Odile");
    EXPECT_TRUE(Sees("pockets are empty"));
}

} // namespace
