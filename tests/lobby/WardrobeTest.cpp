/*
 * Dresses the figure, buys costumes and goes through the story's outfit check. One tap on a slot
 * does whatever its state allows: it puts an owned costume on, takes a worn one off, or opens the
 * offer for one that is not owned. The tests compare three views that must agree, namely the
 * figure's sprites, the marks in the list and the equip codes in the save.
 */
#include "LobbyTest.h"
#include "player/NetworkManager.h"

namespace {

constexpr int kOilskins = 3101;
constexpr int kHat = 3201;
constexpr int kSpectacles = 3202;

class WardrobeTest : public LobbyTest {
protected:
    void Pick(std::string_view costume) { Tap("UIWardrobeSlot.OnBtnEquip", costume); }

    /// The sprites that the figure shows, back to front.
    std::vector<std::string> Worn() {
        std::vector<std::string> names;
        // The order of the paths is the order of drawing, and a hidden layer adds no name, so the
        // result's length tells how many layers show.
        for (const char* path : {"Figure/SubAcc", "Figure/Clothes", "Figure/MainAcc"}) {
            if (const SceneObject& layer = Part<UILobbyCharacter>(path); layer.IsActiveSelf())
                names.push_back(layer.GetComponent<Sprite>()->SpriteName());
        }
        return names;
    }
    bool IsMarked(int code) { return Part<UIWardrobe>(Format("List/Content/{0}/Worn", code)).IsActiveSelf(); }

    void LeaveStormForWardrobe() {
        Tap("UILobby.OnTouchEpisode");
        ASSERT_TRUE(Testing::StoryReader(Driver()).ReadTo("UICriticalSituation"));
        Tap("UICriticalSituation.OnBtnGoWardrobe");
        Settle();
    }
};

TEST_F(WardrobeTest, ClothesAndOneAccessoryGoOnAndComeOff) {
    EnterLobby({.ITEMS = {{kOilskins, 1}, {kHat, 1}, {kSpectacles, 1}}});
    GoToWardrobe();
    Pick("Oilskins");
    Pick("Sou'wester");
    // The hat has a part behind the figure as well as one in front; the spectacles have only the
    // front one, so changing to them must also hide the back layer.
    EXPECT_THAT(Worn(), testing::ElementsAre("3201_1", "3101", "3201"));

    Pick("Spectacles");
    EXPECT_THAT(Worn(), testing::ElementsAre("3101", "3202"));
    EXPECT_FALSE(IsMarked(kHat));
    EXPECT_TRUE(IsMarked(kSpectacles));
    EXPECT_EQ(Saved().EQUIP_ACC_CODE, kSpectacles);
    EXPECT_EQ(Saved().EQUIP_CLOTHES_CODE, kOilskins);

    Pick("Spectacles");
    Pick("Oilskins");
    // With nothing on, the clothes layer still shows a sprite of its own, named 0.
    EXPECT_THAT(Worn(), testing::ElementsAre("0"));
    EXPECT_EQ(Saved().EQUIP_ACC_CODE, 0);
    EXPECT_EQ(Saved().EQUIP_CLOTHES_CODE, 0);
}

TEST_F(WardrobeTest, ACostumeThatIsTooDearIsNotSold) {
    EnterLobby({.ITEMS = {{kRuby, 199}}});
    GoToWardrobe();
    Pick("Oilskins");
    Tap("UICostumePopup.OnBtn");
    EXPECT_TRUE(Sees("enough rubies"));
    EXPECT_EQ(SavedCount(kOilskins), 0);
    ExpectRubies(199);
}

TEST_F(WardrobeTest, ACostumeThatArrivesUnderItsOfferIsNotSoldAgain) {
    EnterLobby({.ITEMS = {{kRuby, 200}}});
    GoToWardrobe();
    Pick("Oilskins");
    // The 200 rubies would pay for the costume, so only the fact that it is now owned can stop the
    // sale.
    NetworkManager::Instance().AddItem(kOilskins, 1);
    Tap("UICostumePopup.OnBtn");
    EXPECT_FALSE(IsShown("UICostumePopup"));
    ExpectRubies(200);
}

TEST_F(WardrobeTest, TheStormWaitsWhileItsOutfitIsBought) {
    // The outfit costs 200, which leaves 77 of the 277 rubies. The sale also puts it on, so no
    // second tap is needed before going back to the story.
    EnterLobby({.LAST_EPISODE_INDEX = 8, .ITEMS = {{kRuby, 277}}});
    LeaveStormForWardrobe();
    Shot("storm_wardrobe");
    // Nothing leads away from the wardrobe but the way back.
    EXPECT_FALSE(Sees("Lobby"));
    Drag({700, 280}, {100, 280});
    EXPECT_TRUE(IsIn(LobbyNotify::CheckWardrobe));

    Pick("Oilskins");
    Tap("UICostumePopup.OnBtn");
    ExpectRubies(77);
    EXPECT_TRUE(IsMarked(kOilskins));
    EXPECT_EQ(SavedCount(kOilskins), 1);
    EXPECT_EQ(Saved().EQUIP_CLOTHES_CODE, kOilskins);
    Tap("UILobby.OnTouchGoBackCritical");
    Tap("UICriticalSituation.OnBtnContinue");
    ReadStoryToEnd();

    EXPECT_EQ(Saved().LAST_EPISODE_INDEX, 9);
    EXPECT_THAT(Saved().CRITICAL_LIST, testing::ElementsAre(9));
    EXPECT_FALSE(CanTap("UILobby.OnTouchGoBackCritical"));
    GoToWardrobe();
    EXPECT_TRUE(CanTap("UILobby.OnTouchNextScene", "Lobby"));
}

} // namespace
