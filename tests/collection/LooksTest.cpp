// Every screen, in each language, without a text that overflows or a sprite that is missing.

#include "CollectionTest.h"

namespace Testing {
namespace {

class CollectionLooksTest : public CollectionTest, public testing::WithParamInterface<const char*> {
protected:
    // The language is chosen in the constructor, before a test body can start the game.
    CollectionLooksTest() { UseLanguage(GetParam()); }

    // Gives the screen three seconds to settle, then expects no flaws and takes a picture named
    // after language and screen, such as "English_card_list".
    void Check(std::string_view name) {
        Wait(3);
        EXPECT_THAT(Look().flaws, testing::IsEmpty()) << name;
        Shot(Format("{0}_{1}", GetParam(), name));
    }
};

TEST_P(CollectionLooksTest, Cards) {
    EnterLobby({.ITEMS = {{5201, 12}, {5203, 1}}});
    Tap("UILobby.OnTouchCard");
    Check("card_tutorial");
    Tap("UICardTutorial.OnTouchScreen");
    Tap("UICardTutorial.OnTouchScreen");
    Check("card_tutorial_gift");
    Tap("UICardTutorial.OnTouchEvent");
    Check("card_tutorial_arrow");
    Tap("UICardTutorial.OnTouchScreen");
    Tap("UICardSlot.OnTouchSlot", 1);
    Check("card_locked");
    // Three feedings still leave the card growing; the fourth, below, completes it.
    for (int tap = 0; tap < 3; ++tap)
        Tap("UICardInfo.OnTouchExpUp");
    Check("card_growing");
    Tap("UICardInfo.OnTouchExpUp");
    Check("card_grown");
    Tap("UICardInfo.OnTouchImage");
    Check("card_illustration");
    Tap("UICardIllust.OnEscapeEvent");
    Tap("UICardInfo.OnEscapeEvent");
    Check("card_list");
}

TEST_P(CollectionLooksTest, Diary) {
    OpenDiary({.ENDING_LIST = {34}, .ITEMS = {{9000, 7}, {9005, 1}, {9006, 1}, {9010, 1}}, .COMPLETE_TRUE_ENDING = 1});
    // Counts down so that the loop ends on tab 0, Odile's, whose ending 34 is the one unlocked for
    // the viewer.
    for (int tab = 4; tab >= 0; --tab) {
        Tap("UIDiary.OnToggleTab", tab);
        Check("diary");
    }
    Tap("UIDiary.OnTouchEnding");
    Check("diary_viewer");
    Back();
    Tap("UIDiary.OnTouchPuzzle");
    Check("puzzle");
}

TEST_P(CollectionLooksTest, WholePuzzle) {
    OpenDiary({.ITEMS = WholePuzzle()});
    Tap("UIDiary.OnTouchPuzzle");
    Check("puzzle_whole");
    Tap("UIDiaryPuzzle.OnBtnShowIllu");
    Check("puzzle_viewer");
}

TEST_P(CollectionLooksTest, Tales) {
    // The first tale is neither bought nor read, the second is both, so one save shows the two
    // looks.
    OpenTales({.DLC = {8502}, .ITEMS = {{8602, 1}}});
    Check("tale_locked");
    Tap("UIDLCTab.OnTouch", 1);
    Check("tale_read");
}

// Runs each of the tests above once per language.
INSTANTIATE_TEST_SUITE_P(Languages, CollectionLooksTest, testing::Values("English", "ChineseSimplified"));

} // namespace
} // namespace Testing
