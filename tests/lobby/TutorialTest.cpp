/*
 * Takes a new player's tour of the lobby, once by tapping the lifted buttons and once by pressing
 * Next, then checks that it hands over to the usual popups and to buttons that work. Each test
 * writes a save first and arrives through the title, because the tour starts by itself there or
 * not at all.
 */
#include "LobbyTest.h"
#include "engine/storage/KeyValueStore.h"

namespace {

class TutorialTest : public LobbyTest {
protected:
    static constexpr Vec2 kNowhere{360, 300};

    void Arrive(GAME_DATA save = {.LAST_EPISODE_INDEX = 1}) {
        Testing::PrepareSave(Store(), save);
        PassTitle();
        WaitFor("UILobby");
        Settle();
    }
};

TEST_F(TutorialTest, WaitsForATapOnEachLiftedButtonAndLetsNoneAct) {
    Arrive();
    Back();
    Tap("UIPopup.OnBtnCancel");
    EXPECT_TRUE(Sees("Welcome to the Vault"));
    TapAt(kNowhere);

    const std::tuple<std::string_view, std::string_view, Vec2> steps[] = {
        {"Your wardrobe is this way", "LeftScene", {92, 1202}},
        {"you find the keepers", "NextScene", {628, 1202}},
        {"always needs mending", "Repairs", {652, 370}},
        {"your speaking-slate", "Slates", {652, 505}},
    };
    for (const auto& [text, button, position] : steps) {
        // A tap elsewhere must leave the step standing, or the text looked for next would already
        // be gone. Only the tap at the button's place moves the tour on, and the button itself
        // must not act.
        TapAt(kNowhere);
        EXPECT_TRUE(Sees(text));
        EXPECT_TRUE(Part<UITutorial>(button).IsActiveInHierarchy());
        TapAt(position);
        EXPECT_EQ(Look().screens.back(), "UITutorial");
        EXPECT_TRUE(IsIn(LobbyNotify::CheckLobby));
    }

    // The last step lifts the episode's button, and a tap on it only closes the tour.
    EXPECT_TRUE(Part<UITutorial>("Play").IsActiveInHierarchy());
    TapAt({360, 1202});
    EXPECT_FALSE(IsShown("UITutorial"));
    // Kept in the store, so the tour stays away after the restart below.
    EXPECT_EQ(Store().GetInt("Tutorial"), 1);
    ExpectTopBarAsSaved();
    EXPECT_TRUE(IsShown("UILobby"));
    EXPECT_TRUE(IsShown("UIAttendancePopup"));

    Restart();
    PassTitle();
    WaitFor("UIAttendancePopup");
    EXPECT_FALSE(IsShown("UITutorial"));
}

TEST_F(TutorialTest, APressOnNextTakesOneStepAndTheButtonsComeBack) {
    Arrive();
    for (const std::string_view text :
         {"Welcome", "Your wardrobe", "the keepers", "mending", "slate", "story goes on"}) {
        EXPECT_TRUE(Sees(text));
        Tap("UITutorial.OnBtnNext");
    }
    Tap("UIAttendancePopup.OnTouchBtn");
    WaitFor("UIEventPopup");
    CloseWithBack("UIEventPopup");
    for (const std::string_view handler : {"UILobby.OnTouchLeftScene", "UILobby.OnTouchNextScene",
                                           "UILobby.OnTouchQuest", "UILobby.OnTouchDM", "UILobby.OnTouchEpisode"})
        EXPECT_TRUE(CanTap(handler));
    GoToMap();
    EXPECT_FALSE(CanTap("UILobby.OnTouchEpisode"));
}

TEST_F(TutorialTest, APlayerWithAnEndingIsLeftAlone) {
    // The episode index is a newcomer's, so the ending alone keeps the tour away.
    Arrive({.ENDING_LIST = {33}, .LAST_EPISODE_INDEX = 1});
    EXPECT_TRUE(CanTap("UILobby.OnTouchEpisode"));
}

} // namespace
