/*
 * Visits the lobby's screens and the tutorial once in each of two languages. At each stop a check
 * waits, asserts that the look reports no flaws and takes a shot named after the stop and the
 * language. The taps form one route, so each depends on the screen that the one before it left
 * open.
 */
#include "LobbyTest.h"

namespace {

/// Walks through every screen of the lobby, in each language.
class LooksTest : public LobbyTest, public testing::WithParamInterface<const char*> {
protected:
    void Check(const std::string& name) {
        Wait(2);
        EXPECT_THAT(Look().flaws, testing::IsEmpty()) << name;
        Shot(name + "_" + GetParam());
    }
};

TEST_P(LooksTest, NothingIsClippedOrMissing) {
    UseLanguage(GetParam());
    GAME_DATA save{.ENDING_LIST = {35}, .CRITICAL_LIST = {9}, .LAST_EPISODE_INDEX = 12, .EQUIP_CLOTHES_CODE = 3101};
    save.ITEMS = {{kRuby, 1234}, {3101, 1}, {CHAR_101, 60}, {CHAR_102, 150}};
    // Walks the codes by number, so an item whose code lies between these two is held as well.
    for (int gift = Constants::kITEM_GIFT_ZA; gift <= Constants::kITEM_GIFT_ALL_2; ++gift)
        save.ITEMS.push_back({gift, 2});
    EnterLobby(save);

    Tap("UILobby.OnTouchQuest");
    Check("hallway");
    Tap("UIHallWay.OnTouchChangeQuest");
    Check("change_place");
    Back();
    Tap("UIHallWay.OnTouchConfirm");
    Away(700);
    Check("quest");
    Back();
    Check("hub");

    Tap("UILobby.OnTouchLeftScene");
    Check("wardrobe");
    Tap("UIWardrobeSlot.OnBtnEquip", 6);
    Check("costume");
    Back();
    Tap("UILobby.OnTouchNextScene");
    Tap("UILobby.OnTouchNextScene");
    Check("map");
    Tap("UIMapSlot.OnBtnSpinOff", 1);
    Check("visit");
    Back();

    Tap("UILobby.OnTouchLeftScene");
    Tap("UILobby.OnTouchEpisode");
    Settle();
    Check("prompt");
    Tap("UIMapSlot.OnBtnSpinOff", 2);
    Check("invitation");
    Tap("UIDistractorSlot.OnBtn", 2);
    Check("give_up");
}

TEST_P(LooksTest, EveryTutorialStepFitsItsBubble) {
    UseLanguage(GetParam());
    Testing::PrepareSave(Store(), {.LAST_EPISODE_INDEX = 1});
    PassTitle();
    WaitFor("UITutorial");
    // The count only names the shots: the loop ends when a press on the last step closes the
    // tutorial.
    for (int step = 1; IsShown("UITutorial"); ++step) {
        Check("tutorial_" + std::to_string(step));
        Tap("UITutorial.OnBtnNext");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LooksTest, testing::Values("English", "ChineseSimplified"));

} // namespace
