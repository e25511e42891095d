/*
 * Walks through the settings, gift, account, language and consent screens in one language, and at
 * each stop checks the layout for flaws and takes a picture. It is a single long path in which
 * every stop starts from the screen the previous one left, so a step can't be moved without its
 * closing tap.
 */
#include "SettingsTest.h"
#include "sdk/ZovSDKManager.h"
#include "services/privacy/PrivacyManager.h"

namespace {

class LayoutTest : public SettingsTest, public testing::WithParamInterface<const char*> {
protected:
    // The half second lets the screen settle before it is judged. Pictures carry language and
    // name, for example "settings-English-gift", so the two runs don't overwrite each other.
    void Inspect(std::string_view name) {
        Wait(0.5);
        EXPECT_THAT(Look().flaws, testing::IsEmpty()) << name;
        Shot(Format("settings-{0}-{1}", GetParam(), name));
    }
    void Visit(std::string_view handler, std::string_view name) {
        Tap(handler);
        Inspect(name);
    }
};

TEST_P(LayoutTest, EveryScreenFitsItsTexts) {
    UseLanguage(GetParam());
    ReachTitle();
    Visit("UITitle.IvroShowAgeText", "age-notice");
    Back();
    Visit("UITitle.OnTouchConfig", "general");
    Tap("UIConfig.OnTouchIvroGiftButton");
    Visit("IvroUIGiftPanel.OnTouchIvroCode", "gift");
    for (const char* answer : {"failed", "success"}) {
        // The answer is handed straight to the SDK interface, so both results can be shown without
        // a real code.
        ZovSDKManager::Instance().Interface().OnRedeemResult(5, "qtvkts", answer, "");
        Inspect(Format("gift-{0}", answer));
    }
    Tap("IvroUIGiftPanel.OnEscapeEvent");
    Visit("UIConfig.OnTouchRestoreKoreanAccount", "restore");
    Tap("UIRestoreAccount.OnEscapeEvent");
    Tap("UIConfig.OnTouchPrivacy");
    Visit("UIConfig.OnTouchPersonalAdInfo", "privacy");
    Tap("UIConfig.OnTouchDefault");
    Visit("UIConfig.OnTouchLanguage", "language");
    Tap("UILanguage.OnEscapeEvent");
    for (const char* question : {"Reset", "DropAccount"}) {
        // The settings are opened anew for each question, whatever the previous Back has left on
        // the screen.
        OpenSettings();
        Visit(Format("UIConfig.OnTouch{0}", question), question);
        Back();
    }

    PrivacyManager::Instance().CheckPrivacyPopup({});
    Inspect("consent");
    Visit("UIPrivacyPopup.OnTouchAge", "ages");
    Tap("UIAgeSlot.OnTouchSlot", 2);
    Visit("UIPrivacyPopup.OnTouchPersonalAd", "consent-given");
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutTest, testing::Values("English", "ChineseSimplified"));

} // namespace
