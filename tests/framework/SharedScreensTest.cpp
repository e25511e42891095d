/*
 * Drives the framework's shared screens and widgets with taps, Back presses and waits, then checks
 * what can be seen, heard or tapped. Popups are filled with texts and actions and run an action
 * when answered, toasts come from the pool, and the fade and the busy indicator are pushed like
 * other screens. Tests that use bundled art or texts call LoadBundles first, since Boot loads only
 * the local texts.
 */
#include "FrameworkTest.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/Slider.h"
#include "framework/assets/SpriteManager.h"
#include "framework/core/GameEvents.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/ui/UIButtonStatus.h"
#include "framework/ui/UIFade.h"
#include "framework/ui/UISubTitlePopup.h"
#include "framework/ui/UIToast.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SharedScreensTest = Testing::FrameworkTest;

// For the tests that ask questions without having called LoadBundles.
constexpr PopupOptions kLocal{.isBundle = false};

TEST_F(SharedScreensTest, APopupsActionCanAskTheNextQuestion) {
    Screens().Push<UIPopup>();
    std::string told;
    const std::string farewell = "A text too long to live inside a small string, held by the first action.";
    const auto onConfirm = [&told, farewell] {
        // Opens the next popup from inside the first one's action. The line after it still reads
        // farewell from this closure, which would be gone if the popup had overwritten its stored
        // action while that was running.
        Tell("The door is locked.", [&told] { told += " Done."; }, kLocal);
        told = farewell;
    };
    Ask("Leave the lighthouse for tonight? The lamp will keep burning.", onConfirm, {}, kLocal);
    Wait(0.2);
    Shot("popup");
    EXPECT_THAT(Look().flaws, IsEmpty());

    Tap("UIPopup.OnBtnConfirm");
    EXPECT_TRUE(Sees("The door is locked."));
    // Tell offers a single answer, so Cancel disappears and the confirm button moves to the
    // middle, at half of the 720 wide screen.
    EXPECT_FALSE(CanTap("UIPopup.OnBtnCancel"));
    EXPECT_EQ(Look().buttons.back().position.x, 360);
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_EQ(told, farewell + " Done.");
    EXPECT_FALSE(IsShown("UIPopup"));
}

TEST_F(SharedScreensTest, BackAndATapBesideThePopupFollowItsOption) {
    using enum PopupOptions::Back;
    // Says for one option whether the popup stays open and whether the cancel action runs.
    struct Case {
        PopupOptions::Back option;
        bool stays;
        bool cancels;
    };
    Screens().Push<UIPopup>();
    for (const Case& test : {Case{Ignored, true, false}, Case{Cancels, false, true}, Case{OnlyHides, false, false}}) {
        // The key and the tap beside the popup have to lead to the same outcome.
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(Format("option {0}, by key {1}", static_cast<int>(test.option), byKey));
            bool cancelled = false;
            // After a round with Ignored the popup is still open, so this call refills one that is
            // already shown.
            Ask("?", {}, [&] { cancelled = true; }, {.isBundle = false, .back = test.option});
            byKey ? Back() : TapAt({360, 100});
            EXPECT_EQ(Screens().IsActive<UIPopup>(), test.stays);
            EXPECT_EQ(cancelled, test.cancels);
            // The sound goes with the cancel action alone. Taking the effects also empties the
            // list for the next round.
            EXPECT_EQ(TakeEffects().size(), test.cancels ? 1 : 0);
        }
    }
}

TEST_F(SharedScreensTest, BackOnTheSubTitlePopupSoundsOnceAndCancelsUnlessItOnlyHides) {
    UISubTitlePopup& popup = *Screens().PushAndGet<UISubTitlePopup>();
    for (const bool hideOnly : {true, false}) {
        bool cancelled = false;
        popup.UpdateUI("Give up tonight's patrol?", "You can choose another keeper instead.");
        popup.UpdateConfirmBtn(true, {}, Constants::kTEXT_CONFIRM, false);
        popup.UpdateCancelBtn(true, [&] { cancelled = true; }, Constants::kTEXT_CANCEL, false);
        // Set in both rounds because they share one popup object, which would otherwise keep the
        // option of the round before.
        popup.SetHideOnlyEscapeEvent(hideOnly);
        popup.Show();
        Wait(0.2);
        Shot("sub_title_popup");
        Back();
        EXPECT_FALSE(IsShown("UISubTitlePopup"));
        // Hiding only leaves the cancel action uncalled. The sound is heard in both rounds, unlike
        // in UIPopup, where hiding is silent.
        EXPECT_NE(cancelled, hideOnly);
        EXPECT_THAT(TakeEffects(), ElementsAre("Touch_02"));
    }
}

TEST_F(SharedScreensTest, ToastsStackUntilTheLastHasGone) {
    // The pool has to exist before show asks it for a toast, because Pop gives null for a type
    // that was never created.
    Pools().Create<UIToast>();
    const auto show = [](std::string text) {
        UIToast& toast = *Pools().Pop<UIToast>();
        toast.Show(std::move(text));
        // The panel depth tells how high the toast was stacked.
        return toast.Object().GetComponent<Panel>()->Depth();
    };
    EXPECT_EQ(show("One"), 110);
    Wait(2);
    EXPECT_EQ(show("Two"), 111);
    Wait(1);
    EXPECT_THAT(Look().labels, ElementsAre("Two"));
    // Three seconds in, "One" has gone but "Two" is still up, so the next depth is 112. The count
    // goes back to 110 only when no toast is left, as "Four" shows.
    EXPECT_EQ(show("Three"), 112);
    Wait(3);
    EXPECT_THAT(Look().labels, IsEmpty());
    EXPECT_EQ(show("Four"), 110);
}

TEST_F(SharedScreensTest, TheFadeCallsBackOnceInTheDarkAndThenGoes) {
    std::vector<float> darkness;
    UIFade& fade = *Screens().PushAndGet<UIFade>();
    // Stores the alpha at the moment of the call, so the list tells both how often the callback
    // ran and how dark the screen was.
    fade.SetCallback([&] { darkness.push_back(fade.Object().GetComponent<Fill>()->Alpha()); });
    Wait(0.7);
    EXPECT_THAT(darkness, IsEmpty());
    // The callback is still to come at 0.7 seconds. By 1.6 it has run once and the fade has
    // removed itself from the manager.
    Wait(0.9);
    EXPECT_THAT(darkness, ElementsAre(testing::Gt(0.95F)));
    EXPECT_FALSE(Screens().HasKey<UIFade>());
}

TEST_F(SharedScreensTest, TheBusyIndicatorBlocksAtOnceAndSpinsOnlyForALongWait) {
    Screens().Push<UIPopup>();
    Screens().Push<UINetworkProgress>();
    const Sprite& spinner = *Screens().GetLayer<UINetworkProgress>()->Object().GetComponentInChildren<Sprite>();
    // Puts up a button whose CanTap tells whether the indicator is blocking input.
    Tell("Waiting", {}, kLocal);

    GameEvents::Instance().OnServiceConnection.Raise(true);
    // After 0.1 seconds taps are already blocked while the spinner is still invisible; after 0.2
    // it shows. A short wait therefore blocks input without a flicker.
    Wait(0.1);
    EXPECT_FALSE(CanTap("UIPopup.OnBtnConfirm"));
    EXPECT_EQ(spinner.Alpha(), 0);
    Wait(0.1);
    EXPECT_EQ(spinner.Alpha(), 1);
    Shot("busy");
    GameEvents::Instance().OnServiceConnection.Raise(false);
    EXPECT_TRUE(CanTap("UIPopup.OnBtnConfirm"));
}

TEST_F(SharedScreensTest, EverySharedPieceBuildsAndFits) {
    LoadBundles();
    // One page holds the shared templates side by side, so a single look for flaws covers them
    // together. Numbers given as texts are ids: the title 501 is compared with BundleText(501)
    // below, which is why the bundles are loaded first.
    SceneObject& page = Build(R"({
      "include": "Shared/Page", "with": {"depth": 1, "title": 501, "background": "hall"},
      "children": [
        {"name": "TabA", "position": [-110, 460], "include": "Shared/Tab", "with": {"text": 600001, "on": true}},
        {"name": "TabB", "position": [110, 460], "include": "Shared/Tab", "with": {"text": 600002}},
        {"name": "List", "position": [0, 250], "include": "Shared/ScrollList", "with": {"size": [680, 320]}, "children": [
          {"name": "Content", "children": [
            {"name": "A", "include": "Shared/Row", "children": [{"name": "Price", "include": "Shared/PriceTag"}]},
            {"name": "B", "include": "Shared/Row", "children": [{"name": "T", "include": "Shared/Text", "with": {"text": 502}}]},
            {"name": "C", "include": "Shared/Row"}]}]},
        {"name": "Gauge", "position": [0, 40], "include": "Shared/Gauge", "with": {"value": 0.4}},
        {"name": "Slider", "position": [0, -40], "include": "Shared/Slider"},
        {"name": "Input", "position": [0, -140], "include": "Shared/Input", "with": {"placeholder": 503}},
        {"name": "Yes", "position": [-220, -480], "include": "Shared/Button", "with": {"text": 600001},
         "UIButtonStatus": {"SpriteOfButton": ".", "LabelOfButton": "Caption"}},
        {"name": "No", "position": [40, -480], "include": "Shared/SecondaryButton", "with": {"text": 600002}},
        {"name": "Icon", "position": [240, -480], "include": "Shared/IconButton", "with": {"icon": "icon_mail"}}]})");
    page.Find("List/Content/A/Price/Amount")->GetComponent<Label>()->SetText("1,250");
    page.Find("Yes")->GetComponent<UIButtonStatus>()->SetStatus(false);
    Pools().Create<UIToast>();
    Pools().Create<UITouchEffect>();
    Screens().SetTouchEffectType<UITouchEffect>();
    ShowToast("The tide is too high to cross the causeway. Try again in a little while.");
    // Sets off the touch effect and also moves the slider: x = 450 lies 90 to the right of the
    // slider's centre at 360, which gives a value of about 0.75.
    TapAt({450, 680});
    Wait(0.2);
    Shot("pieces");

    EXPECT_THAT(Look().flaws, IsEmpty());
    EXPECT_TRUE(Sees(BundleText(501)));
    EXPECT_NEAR(page.Find("Slider")->GetComponent<Slider>()->Value(), 0.75, 0.01);
    EXPECT_TRUE(page.Find("List/Content/A/Price/Icon")->GetComponent<Sprite>()->HasSprite());
}

TEST_F(SharedScreensTest, BundleArtIsFoundByItsPatternAndAMissingPictureKeepsTheOneBefore) {
    LoadBundles();
    Sprite& icon = *Build(R"({"Sprite": {}})").GetComponent<Sprite>();
    SpriteManager::UpdateItemIcon(icon, Constants::kITEM_RUBY, 40);
    // The size of 40 applies to the longer side, whichever that is for the picture.
    EXPECT_EQ(std::max(icon.Width(), icon.Height()), 40);
    SpriteManager::UpdateDLCType(icon, 1);
    EXPECT_TRUE(icon.HasSprite());

    TextureView& view = *Build(R"({"TextureView": {}})").GetComponent<TextureView>();
    SpriteManager::UpdateLobbyBanner(view, "cards");
    const auto english = view.GetPicture();
    ASSERT_NE(english, nullptr);
    LocalizationSettings::SaveData(SystemLanguage::ChineseSimplified);
    SpriteManager::UpdateLobbyBanner(view, "cards");
    EXPECT_NE(view.GetPicture(), english);
    LocalizationSettings::SaveData(SystemLanguage::French);
    SpriteManager::UpdateLobbyBanner(view, "cards");
    // The view was showing the Chinese banner, so ending at the English one is a real fallback for
    // French and not a picture left in place.
    EXPECT_EQ(view.GetPicture(), english);

    ExpectLog("DLC/Illust/1.png");
    SpriteManager::UpdateDLCIllust(view, 1);
    // No picture is found for this item. That is logged, and the view keeps the banner it had.
    EXPECT_EQ(view.GetPicture(), english);
}

} // namespace
