/*
 * Plays the card screens of the whole game by tapping buttons named after their handlers, then
 * checks both what is shown and what is saved. A test puts its cards and items into the save
 * before the lobby opens, and edits design tables only once they are loaded. On screen, cards are
 * known by title: 4101 is "Stocktaking", 4102 "Odile's Day Off" and 4202 "The Odd Sock Ball".
 */
#include "CollectionTest.h"

#include "engine/widgets/Slider.h"
#include "player/DataManager.h"

namespace Testing {
namespace {

using testing::ElementsAre;

constexpr int kMote = 5201;
constexpr int kVial = 5202;
constexpr int kLantern = 5203;

class CardsTest : public CollectionTest {
protected:
    /// The titles in reading order.
    std::vector<std::string> Listed() {
        RunFrames(2);
        auto buttons = Look().buttons;
        std::erase_if(buttons, [](const auto& button) { return button.handler != "UICardSlot.OnTouchSlot"; });
        // Rows count before columns: a slot at y 100, x 300 comes before one at y 250, x 10. Slots
        // of one row need exactly the same y for x to decide.
        std::ranges::sort(buttons, {},
                          [](const auto& button) { return std::pair(button.position.y, button.position.x); });
        std::vector<std::string> titles;
        for (const auto& button : buttons)
            titles.push_back(button.text);
        return titles;
    }
    // Reads the first saved card and throws when there is none, so a test that uses it lists the
    // card under test first.
    UserCardInfoData SavedCard() { return Saved().CARD.CARD_INFO.at(0); }
};

TEST_F(CardsTest, TheTutorialReturnsUntilItsCardsAreTaken) {
    EnterLobby();
    Tap("UILobby.OnTouchCard");
    Back();
    EXPECT_FALSE(IsShown("UICardTutorial"));

    Tap("UILobby.OnTouchCard");
    // Two taps already reach the gift; the other three show that tapping the screen cannot skip
    // it.
    for (int tap = 0; tap < 5; ++tap)
        Tap("UICardTutorial.OnTouchScreen");
    EXPECT_EQ(Saved().CARD.TUTORIAL, 0);
    Tap("UICardTutorial.OnTouchEvent");
    EXPECT_GT(Saved().CARD.TUTORIAL, 0);
    EXPECT_EQ(Saved().CARD.CARD_INFO.size(), 5U);
    Tap("UICardTutorial.OnTouchScreen");
    EXPECT_EQ(Listed().size(), 5U);

    Back();
    Tap("UILobby.OnTouchCard");
    EXPECT_FALSE(IsShown("UICardTutorial"));
}

TEST_F(CardsTest, ATutorialWithoutStepsCloses) {
    Start(); // The bundles are not loaded yet.
    AllowLog("CARD_TUTORIAL");
    AllowLog("There is no bundle text");
    ExpectLog("has no steps");
    GameManager::Instance().Push<UICardTutorial>();
    EXPECT_FALSE(IsShown("UICardTutorial"));
}

TEST_F(CardsTest, SortsAndFiltersAndKeepsTheFilterForNewCards) {
    OpenCards({{4101, 2}, {4202, 3}, {4102, 1}});
    EXPECT_THAT(Listed(), ElementsAre("The Odd Sock Ball", "Stocktaking", "Odile's Day Off"));
    Tap("UICardList.OnTouchRarity");
    EXPECT_THAT(Listed(), ElementsAre("Odile's Day Off", "The Odd Sock Ball", "Stocktaking"));
    Tap("UICardCharacterSlot.OnTouchSlot", 1);
    EXPECT_THAT(Listed(), ElementsAre("The Odd Sock Ball"));

    // These go straight into the record, so the open list has to be told by the notification
    // below.
    DataManager::Instance().AddCard(4201);
    DataManager::Instance().AddCard(4301);
    GameManager::Instance().Notify<UICardList>(CardListNotify::RefreshCard);
    // The character filter is still on and lets only one of the two new cards through.
    EXPECT_THAT(Listed(), ElementsAre("The Odd Sock Ball", "A Mouthful of Pins"));
    Tap("UICardList.OnTouchAll");
    EXPECT_EQ(Listed().size(), 5U);
}

TEST_F(CardsTest, FeedingTakesOneOfEachKindAndStopsAtTheLevel) {
    // Level 2 needs three, of any kind; level 3 needs four, and takes no motes.
    OpenCards({{4202, 2, 1, 1}, {4101, 2}}, {{kMote, 5}, {kVial, 1}, {kLantern, 1}});
    Tap("UICardSlot.OnTouchSlot", "Sock");
    EXPECT_TRUE(SavedCard().IS_CHECK);
    const auto feed = [this] {
        Tap("UICardInfo.OnTouchExpUp");
        return std::array{SavedCard().LEVEL, SavedCard().EXP, SavedCount(kMote), SavedCount(kVial),
                          SavedCount(kLantern)};
    };
    // The card starts with 1 experience, so one mote and one vial make the 3 it needs, and the
    // lantern is spared.
    EXPECT_THAT(feed(), ElementsAre(3, 0, 4, 0, 1));
    // Level 3 refuses the four motes left, so only the lantern goes in, for 1 of 4.
    EXPECT_THAT(feed(), ElementsAre(3, 1, 4, 0, 0));
    EXPECT_THAT(feed(), ElementsAre(3, 1, 4, 0, 0));
    EXPECT_TRUE(Sees("no glimmer"));
}

TEST_F(CardsTest, ALevelThatNeedsNoExperienceShowsAnEmptyGauge) {
    OpenCards({{4101, 1, 1, 1}});
    // The card has 1 experience of 0 needed, a ratio with no finite value, yet the gauge must show
    // 0.
    Edit(*TableManager::Instance().GetIndexCardInfo(4101)).EXP.at(0).QTY = 0;
    Tap("UICardSlot.OnTouchSlot");
    EXPECT_EQ(Part<UICardInfo>("Growth/Growing/Gauge").GetComponent<ProgressBar>()->Value(), 0);
}

TEST_F(CardsTest, TheHighestLevelTakesNothingMoreAndLeadsTheList) {
    OpenCards({{4102, 2}, {4101, 2, 2, 1}}, {{kMote, 5}});
    Tap("UICardSlot.OnTouchSlot", "Stocktaking");
    Tap("UICardInfo.OnTouchExpUp");
    Tap("UICardInfo.OnTouchExpUp");
    // The first tap's mote completes the last level, so the second tap must leave the other four
    // alone.
    EXPECT_EQ(SavedCount(kMote), 4);
    EXPECT_FALSE(Sees("Glimmer Mote"));
    Tap("UICardInfo.OnTouchMaxLevel");
    EXPECT_TRUE(Sees("highest level"));
    Back();
    // 4102 comes first in the save, so it is the level just gained that puts 4101 ahead.
    EXPECT_THAT(Listed(), ElementsAre("Stocktaking", "Odile's Day Off"));
}

TEST_F(CardsTest, ALockedStoryLeadsToTheShopAndOpensWithWhatWasBought) {
    OpenCards({{4201, 1, 1, 1}});
    Tap("UICardSlot.OnTouchSlot");
    Tap("UICardStorySlot.OnTouchStart");
    WaitFor("UIShop");
    DataManager::Instance().AddItem(kMote, 1);
    DataManager::Instance().AddCard(4502); // Moves the record's list under the open detail.
    WaitUntil([this] {
        Back(); // The shop may have an offer over it.
        return !IsShown("UIShop");
    });
    // The detail stayed open under the shop, and must find the new mote as well as its card in the
    // moved list.
    Tap("UICardInfo.OnTouchExpUp");
    EXPECT_EQ(SavedCard().LEVEL, 2);

    EXPECT_TRUE(Part<UICardInfo>("Stories/Content/UICardStorySlot/Next").IsActiveSelf());
    Tap("UICardStorySlot.OnTouchStart");
    ReadStory();
    EXPECT_TRUE(IsShown("UICardInfo"));
    EXPECT_FALSE(Part<UICardInfo>("Stories/Content/UICardStorySlot/Next").IsActiveSelf());
    EXPECT_EQ(SavedCard().ORDER, 2);
    EXPECT_EQ(Saved().CARD.STORY.size(), 1U);
}

TEST_F(CardsTest, RefusesAStoryOutOfTurnAndThePictureOfAPlainCard) {
    OpenCards({{.INDEX = 4101, .LEVEL = 1, .ORDER = 0}});
    Edit(*TableManager::Instance().GetIndexCardInfo(4101)).RAREITY = CardInfoData::kRAREITY::N;
    Tap("UICardSlot.OnTouchSlot");
    Tap("UICardStorySlot.OnTouchStart");
    EXPECT_TRUE(Sees("before it first"));
    Tap("UICardInfo.OnTouchImage");
    EXPECT_FALSE(IsShown("UICardIllust"));
}

} // namespace
} // namespace Testing
