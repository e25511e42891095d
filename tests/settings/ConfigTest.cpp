/*
 * Drives the settings screen by taps and slider drags, and checks each choice in the places it
 * must reach: the screen, the stored settings and the device. The tests go through OpenSettings,
 * which brings the game to the title first, except the last, which opens the screen over a running
 * story. SavedSettings reads from the store, so a choice can be checked while the screen is still
 * open. A restart then shows whether the game picks the stored choice up again.
 */
#include "SettingsTest.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/UtilManager.h"
#include "player/NetworkManager.h"
#include "story/StoryManager.h"
#include "support/StandInPhone.h"
#include "support/StandInSdk.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// These are the second argument of Tap and pick one of two buttons that share a handler, so On is
// 0 and Off is 1, the reverse of truth values.
constexpr int kOn = 0;
constexpr int kOff = 1;

class ConfigTest : public SettingsTest {
protected:
    /// Drags a slider from its middle, by pixels.
    void Slide(std::string_view handler, float distance) {
        // Sliders are listed among the buttons of the current view, and the first one with this
        // handler is dragged sideways from its position.
        for (const auto& button : Look().buttons) {
            if (button.handler == handler)
                return Drag(button.position, button.position + Vec2{distance, 0});
        }
        Abort("No such slider");
    }

    // Reads the row's Yes toggle, for example "Default/Vibration/Yes", so the UIConfig layer must
    // exist when this is called.
    static bool IsOn(std::string_view row) {
        SceneObject& screen = GameManager::Instance().GetLayer<UIConfig>()->Object();
        return screen.Find(Format("Default/{0}/Yes", row))->GetComponent<Toggle>()->IsOn();
    }
};

TEST_F(ConfigTest, VolumeAndVibrationApplyAtOnceAndOutlastARestart) {
    OpenSettings();
    // Taking the middle as 0.5, 62 pixels for a rise of 0.2 means a track of about 310. A pull of
    // -200 therefore runs past the left end, and the volume must stop at exactly 0.
    Slide("UIConfig.OnChangeBGMVolume", -200);
    Slide("UIConfig.OnChangeEffectVolume", 62);
    Tap("UIConfig.OnTouchVibrateOnOff", kOff);
    const auto expectApplied = [this] {
        EXPECT_EQ(SoundManager::Instance().GetBGMVolume(), 0);
        EXPECT_NEAR(SoundManager::Instance().GetEffectVolume(), 0.7, 0.02);
        // Asks for a vibration while the setting is off. The device's count must stay 0, which
        // shows that the setting is obeyed and not merely displayed.
        UtilManager::Instance().Vibrator(100);
        EXPECT_EQ(Platform().GetDevice().vibrations, 0);
        EXPECT_FALSE(IsOn("Vibration"));
    };
    expectApplied();
    Back();
    EXPECT_FALSE(IsShown("UIConfig"));
    EXPECT_EQ(SavedSettings().VOLUME_BGM, 0);

    Restart();
    OpenSettings();
    expectApplied();
}

TEST_F(ConfigTest, PushIsStoredAtOnceButOnlyWithThePermission) {
    // Both are put in place before the first tap, so that the permission question stays open until
    // the test answers it.
    Platform().UseStandIn<Testing::Phone>();
    auto& dialog = Platform().UseStandIn<Testing::PermissionDialog>();
    OpenSettings();
    Tap("UIConfig.OnTouchPushOnOff", kOff);
    EXPECT_FALSE(SavedSettings().PUSH);

    // The toggle moves to On while the question is open and falls back on either refusal. The
    // stored value stays false throughout.
    for (const auto refusal : {PermissionAnswer::Denied, PermissionAnswer::DeniedAndDontAskAgain}) {
        Tap("UIConfig.OnTouchPushOnOff", kOn);
        EXPECT_TRUE(IsOn("Push"));
        dialog.answer(refusal);
        EXPECT_FALSE(IsOn("Push"));
        EXPECT_FALSE(SavedSettings().PUSH);
    }

    Tap("UIConfig.OnTouchPushOnOff", kOn);
    // The screen is closed before the answer comes, so storing a granted permission must not
    // depend on UIConfig being open.
    Back();
    dialog.answer(PermissionAnswer::Granted);
    EXPECT_TRUE(SavedSettings().PUSH);
}

TEST_F(ConfigTest, PersonalisedAdsAskBeforeGoingOnAndGoOffAtOnce) {
    // The pair is personal ads first, then do-not-sell, read afresh at each call. Cancelling
    // leaves (false, false), confirming gives (true, false), and switching off gives (false, true)
    // without a popup.
    const auto consent = [this] { return std::pair(SavedSettings().IS_PERSONAL_AD, SavedSettings().IS_DO_NOT_SELL); };
    OpenSettings();
    Tap("UIConfig.OnTouchPrivacy");
    Tap("UIConfig.OnTouchPersonalAd");
    Tap("UIPopup.OnBtnCancel");
    EXPECT_EQ(consent(), std::pair(false, false));
    Tap("UIConfig.OnTouchPersonalAd");
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_EQ(consent(), std::pair(true, false));

    Restart();
    OpenSettings();
    Tap("UIConfig.OnTouchPrivacy");
    EXPECT_TRUE(Sees("On"));
    Tap("UIConfig.OnTouchPersonalAd");
    EXPECT_TRUE(Sees("Off"));
    EXPECT_EQ(consent(), std::pair(false, true));
}

TEST_F(ConfigTest, TheOutsidePagesAndTheUpdateCheckAreReached) {
    Open();
    const auto& sdk = Testing::StandInSdk::Install();
    OpenSettings();
    Tap("UIConfig.OnTouchIvroCheckUpdateButton");
    EXPECT_EQ(sdk.updateChecks, 1);
    EXPECT_TRUE(Sees("检查更新 v" + Platform().GetDevice().Version()));

    // Terms and privacy policy lead to the same page, hence the repeated ending below. ElementsAre
    // also fixes the order and the number of links, so the update check above must not have opened
    // one.
    Tap("UIConfig.OnTouchPrivacy");
    Tap("UIConfig.OnTouchToS");
    Tap("UIConfig.OnTouchPrivacyPolicy");
    Tap("UIConfig.OnTouchDoNotSell");
    Tap("UIPopup.OnBtnConfirm");
    EXPECT_THAT(OpenedLinks(), ElementsAre(EndsWith("/other/privacy_eng.php"), EndsWith("/other/privacy_eng.php"),
                                           EndsWith("/other/ccpa_eng.php")));
}

TEST_F(ConfigTest, TheSupportMailNamesTheDeviceAndABan) {
    OpenSettings();
    Tap("UIConfig.OnTouchContact");
    Back();
    // The ban raises a popup whose confirm button writes the second mail. The first came from the
    // settings and must not mention a suspension.
    NetworkManager::Instance().ReqBan();
    Tap("UIPopup.OnBtnConfirm");

    // An assertion, because the lines below index both links.
    ASSERT_EQ(OpenedLinks().size(), 2);
    EXPECT_THAT(OpenedLinks()[0], testing::StartsWith("mailto:support@"));
    EXPECT_THAT(OpenedLinks()[0], HasSubstr(Platform().GetDevice().uniqueId));
    EXPECT_THAT(OpenedLinks()[0], testing::Not(HasSubstr("suspended")));
    EXPECT_THAT(OpenedLinks()[1], HasSubstr("suspended"));
}

TEST_F(ConfigTest, TheTestGrantIsOnNeitherPage) {
    OpenSettings();
    for (const char* tab : {"UIConfig.OnTouchPrivacy", "UIConfig.OnTouchDefault"}) {
        Tap(tab);
        EXPECT_FALSE(CanTap("UIConfig.OnTouchCheat"));
        EXPECT_FALSE(Sees("Grant test items"));
    }
}

TEST_F(ConfigTest, AnotherLanguageRestartsTheGameInItAndTheCurrentOneDoesNothing) {
    OpenSettings();
    Tap("UIConfig.OnTouchLanguage");
    EXPECT_FALSE(IsShown("UIConfig"));
    EXPECT_FALSE(CanTap("UILanguage.OnTouchFrench"));
    // Confirming the current language, at once or after a detour through Chinese, must leave the
    // panel open. The one-second wait gives an unwanted restart time to show itself.
    Tap("UILanguage.OnTouchComfirm");
    Tap("UILanguage.OnTouchzhCN");
    Tap("UILanguage.OnTouchUS");
    Tap("UILanguage.OnTouchComfirm");
    Wait(1);
    EXPECT_TRUE(IsShown("UILanguage"));

    Tap("UILanguage.OnTouchzhCN");
    Tap("UILanguage.OnTouchComfirm");
    AwaitRestart();
    OpenSettings();
    EXPECT_TRUE(Sees("设置"));
    // A second restart shows that the language was stored and not just handed to the first one.
    Restart();
    OpenSettings();
    EXPECT_TRUE(Sees("设置"));
}

TEST_F(ConfigTest, OpeningThemStopsAStoryThatPlaysByItself) {
    PassTitle();
    // The story has to be running before its automatic mode is set, or there would be nothing for
    // the settings to stop.
    WaitFor("UITalkBox");
    StoryManager::Instance().SetAuto(StoryManager::kAUTO::Fast);
    GameManager::Instance().Show<UIAsset>(); // The prologue has no top bar.
    Tap("UIAsset.OnTouchConfig");
    EXPECT_TRUE(IsShown("UIConfig"));
    EXPECT_EQ(StoryManager::Instance().Auto(), StoryManager::kAUTO::None);
}

} // namespace
