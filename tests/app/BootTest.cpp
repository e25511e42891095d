/*
 * Checks that the game starts, and starts again, into a working state. Most of the tests begin
 * once the popup screen exists, then restart the game, touch the screen or raise a storage event,
 * and look at the screens, sound and labels that result. Handles taken before a restart show
 * whether the old objects are really gone. The last test reads the theme's depth table instead of
 * playing.
 */
#include "engine/json/JsonTree.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/templates/TemplateLibrary.h"
#include "framework/assets/BundleManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/ui/UIPopup.h"
#include "framework/ui/UIToast.h"
#include "framework/ui/UITouchEffect.h"
#include "support/WholeGameTest.h"

namespace {

class BootTest : public Testing::WholeGameTest {
protected:
    // The tests use the popup at once, so the set-up does not end before it is registered.
    void SetUp() override {
        Start();
        WaitUntil([] { return GameManager::Instance().HasKey<UIPopup>(); });
    }
};

TEST_F(BootTest, ARestartClosesEveryScreenOnceAndComesBackInTheChosenLanguage) {
    GameManager& game = GameManager::Instance();
    // Both handles turn false when their objects are destroyed, which tells the old popup and
    // bundle manager from the new ones that take their places.
    const Handle<UIPopup> oldPopup = game.GetObject<UIPopup>();
    const Handle<BundleManager> oldBundles = &BundleManager::Instance();
    // The second restart is asked for within the same callback, before the first can have run its
    // course. It must not close the screens a second time.
    const auto restartTwice = [] {
        LocalizationSettings::Instance().SetLanguage(SystemLanguage::ChineseSimplified);
        RestartGame();
        RestartGame();
    };
    Tell("Restart?", restartTwice, {.isBundle = false});
    Tap("UIPopup.OnBtnConfirm");
    WaitUntil([&] { return !oldPopup; });
    EXPECT_FALSE(oldBundles);

    Tell("Back again", {}, {.isBundle = false});
    RunFrames(5);
    // The Chinese label on the button shows that the language chosen before the restart is in
    // force after it.
    EXPECT_TRUE(CanTap("UIPopup.OnBtnConfirm", "确定"));
    EXPECT_TRUE(game.HasKey<UISubTitlePopup>());
    EXPECT_TRUE(game.HasKey<UINetworkProgress>());
}

TEST_F(BootTest, TouchesSparkleAndFocusPausesTheMusicAlsoAfterARestart) {
    RestartGame();
    RunFrames(3);
    Tell("Cover", {}, {.isBundle = false});
    TapAt({400, 600});
    const Handle<UITouchEffect> effect = GameManager::Instance().GetUIRoot()->GetComponentInChildren<UITouchEffect>();
    ASSERT_TRUE(effect);
    // The touch at (400, 600) lands at (40, 40) in the effect's own coordinates, which have a
    // different origin from those of the touch.
    EXPECT_NEAR(effect->Object().Position().x, 40, 0.01);
    EXPECT_NEAR(effect->Object().Position().y, 40, 0.01);
    Wait(1);
    // The effect is switched off rather than destroyed, so the handle can still be followed here.
    EXPECT_FALSE(effect->Object().IsActiveSelf());

    SoundManager::Instance().PlayBGM("TITLE");
    App().SetFocus(false);
    EXPECT_TRUE(Platform().GetAudio().Music().value().paused);
    App().SetFocus(true);
    EXPECT_FALSE(Platform().GetAudio().Music().value().paused);
}

TEST_F(BootTest, ARestartAtAnyStepOfTheBundleCheckStillLeadsToTheTitleWithoutALogo) {
    // Each restart cuts the previous boot short, one frame later every time from 1 to 24, so that
    // many different stages of it are interrupted.
    for (int frames = 1; frames <= 24; ++frames) {
        RestartGame();
        RunFrames(frames);
        EXPECT_FALSE(GameManager::Instance().HasKey<UILogo>());
    }
    ReachTitle();
}

TEST_F(BootTest, FailedSavesAreToldToThePlayerButNotAllAtOnce) {
    const auto warnings = [this] {
        return std::ranges::count_if(Look().labels, [](const std::string& label) {
            return label.find("could not be saved") != std::string::npos;
        });
    };
    Store().OnFlushFailed().Raise("disk full");
    // The second failure follows at once and must add no second warning.
    Store().OnFlushFailed().Raise("disk full");
    EXPECT_EQ(warnings(), 1);
    Wait(11);
    Store().OnFlushFailed().Raise("disk full");
    // By now the first warning has left the screen and a new one is allowed, so the count is 1
    // again and not 2.
    EXPECT_EQ(warnings(), 1);
}

using StoredSettingsTest = Testing::WholeGameTest;

TEST_F(StoredSettingsTest, TheBootAppliesTheVolumes) {
    // The volumes must be stored before Start. This test therefore uses the plain fixture, as
    // BootTest has already started the game by the time a test body runs.
    Testing::PrepareSettings(Store(), {.VOLUME_BGM = 0.25F, .VOLUME_EFFECT = 0.5F});
    Start();
    EXPECT_EQ(SoundManager::Instance().GetBGMVolume(), 0.25F);
    EXPECT_EQ(SoundManager::Instance().GetEffectVolume(), 0.5F);
}

TEST_F(BootTest, NoTwoScreensShareADepthAndToastsLieOverThemAll) {
    std::map<int, std::string> byDepth;
    for (const auto& [name, depth] : Member(App().Templates().Theme(), "depths").items()) {
        // The insertion fails when the depth is already taken, and the message then names the
        // second screen that claims it.
        EXPECT_TRUE(byDepth.emplace(depth.get<int>(), name).second) << name;
        EXPECT_TRUE(depth < UIToast::kDEFUALT_DEPTH || name == "UIToast" || name == "UITouchEffect") << name;
    }
    // If no screen had this depth, the lookup would add an empty name and the comparison would
    // fail.
    EXPECT_EQ(byDepth[UIToast::kDEFUALT_DEPTH], "UIToast");
}

} // namespace
