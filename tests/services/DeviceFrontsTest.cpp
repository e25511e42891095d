#include "ServicesTest.h"

#include "framework/core/GameEvents.h"
#include "services/LinkSettings.h"
#include "services/account/AchievementManager.h"
#include "services/account/FirebaseManager.h"
#include "services/account/Y8Facebook.h"
#include "services/privacy/PrivacyManager.h"
#include "services/push/MobileNotificationManager.h"
#include "services/push/PushManager.h"
#include "support/StandInPhone.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PermissionDialog;
using Testing::Phone;

using DeviceFrontsTest = ServicesTest;

// Records each report as the id and the percentage without decimals, such as "six 100". It
// confirms success within the call, so the caller knows at once that the report arrived.
struct AchievementService : Achievements {
    bool IsSignedIn() const override { return isSignedIn; }
    void ReportProgress(std::string_view id, double percent, const DoneCallback& onDone) override {
        reports.push_back(Format("{0} {1:0}", id, percent));
        onDone(true);
    }

    bool isSignedIn = false;
    std::vector<std::string> reports;
};

TEST_F(DeviceFrontsTest, ConsentIsStoredAtOnceAndOneRefusalOutweighsTheRest) {
    PrivacyManager& privacy = PrivacyManager::Instance();
    // Reading the settings back from the store, not from memory, shows that each change was
    // written immediately.
    const auto stored = [this] {
        const CONFIG_DATA config = Testing::StoredSettings(Store());
        return std::tuple(config.IS_PERSONAL_AD, config.IS_DO_NOT_SELL, config.IS_AGE_RESTRICTED_USER);
    };
    // Without any answer, personal ads are on and the user counts as age-restricted until
    // ConfirmAgeConsent(true) lifts that.
    privacy.SavePrivacyConsentData();
    EXPECT_EQ(stored(), std::tuple(true, false, true));
    privacy.ConfirmAgeConsent(true);
    EXPECT_EQ(stored(), std::tuple(true, false, false));

    // The later consent does not undo the refusal: personal ads stay off, and IS_DO_NOT_SELL takes
    // the opposite value.
    privacy.AddPersonalAd(false);
    privacy.AddPersonalAd(true);
    privacy.SavePrivacyConsentData();
    EXPECT_EQ(stored(), std::tuple(false, true, false));
}

TEST_F(DeviceFrontsTest, LeavingSchedulesTheQuestsEndOnceTheFrontIsStartedAndPushIsOn) {
    // The end lies 59,700 milliseconds ahead and is scheduled as 59 seconds, so the fraction is
    // dropped and not rounded up.
    SignInAs({.QUEST = {.INDEX = 501, .EDDT = NetworkManager::Instance().GetCurrentUTCTime() + 59'700}});
    std::vector<std::pair<int, int>> scheduled;
    const Subscription listener = MobileNotificationManager::Instance().OnScheduled.Subscribe(
        [&](const std::string&, const std::string&, int id, int seconds) { scheduled.emplace_back(id, seconds); });
    PushManager& push = PushManager::Instance();
    // Leaving schedules nothing before Initialization(), and after it nothing while PUSH is off.
    Away(0);
    push.Initialization();
    DataManager::Instance().GetConfigData().PUSH = false;
    Away(0);
    EXPECT_THAT(scheduled, IsEmpty());

    DataManager::Instance().GetConfigData().PUSH = true;
    // This departure schedules the notification. The quest ends during the 120 seconds away, so
    // leaving once more adds no second entry.
    Away(120);
    Away(0);
    EXPECT_THAT(scheduled, ElementsAre(std::pair(1000, 59)));
}

TEST_F(DeviceFrontsTest, ThePushPermissionIsAskedForFromApiLevel33) {
    auto& phone = Platform().UseStandIn<Phone>();
    auto& dialog = Platform().UseStandIn<PermissionDialog>();
    std::string heard;
    const auto request = [&] {
        PushManager::Instance().RequestPushPermissionAndroid([&] { heard += 'y'; }, [&] { heard += 'n'; },
                                                             [&] { heard += 'N'; });
    };
    for (const auto answer :
         {PermissionAnswer::Denied, PermissionAnswer::DeniedAndDontAskAgain, PermissionAnswer::Granted}) {
        request();
        dialog.answer(answer);
    }
    // The last request is already answered, so a repeated answer must not call a callback again.
    dialog.answer(PermissionAnswer::Granted);
    EXPECT_EQ(heard, "nNy");

    // Below level 33 the request succeeds at once, adding 'y' without an answer from the dialog.
    phone.apiLevel = 32;
    request();
    EXPECT_EQ(heard, "nNyy");
}

TEST_F(DeviceFrontsTest, AnAchievementIsReportedOnceAndOnlyWhenSignedIn) {
    auto& service = Platform().UseStandIn<AchievementService>();
    AchievementManager& achievements = AchievementManager::Instance();
    // The expected log has to be announced before the call that causes it, in which one key meets
    // two ids. That list is rejected, so UseTicket gets no id and its report below goes nowhere.
    ExpectLog("not same params length");
    achievements.Initialization({"UseTicket"}, {"a", "b"});
    achievements.Initialization({"BuyClothes", "EntryEpisode6"}, {"clothes", "six"});
    // Progress made while signed out is dropped and not sent later, as "clothes" is missing from
    // the reports.
    achievements.ReportProgress(kACHIEVEMENT::BuyClothes);

    service.isSignedIn = true;
    for (const auto key : {kACHIEVEMENT::UseTicket, kACHIEVEMENT::EntryEpisode6, kACHIEVEMENT::EntryEpisode6})
        achievements.ReportProgress(key);
    EXPECT_THAT(service.reports, ElementsAre("six 100"));
}

TEST_F(DeviceFrontsTest, AFailedSignInEndsTheBusyState) {
    std::vector<bool> heard;
    const auto hear = [&](bool flag) { heard.push_back(flag); };
    const Subscription listener = GameEvents::Instance().OnServiceConnection.Subscribe(hear);
    // The same function hears the busy events and the sign-in result: true starts the busy state,
    // and the two false values are its end and the failure.
    FirebaseManager::Instance().SignInWithGoogle(hear);
    EXPECT_THAT(heard, ElementsAre(true, false, false));
}

TEST_F(DeviceFrontsTest, TheSocialPageAndDialogsOpenInTheBrowser) {
    const LinkSettings& links = LinkSettings::Instance();
    const Y8Facebook& social = Y8Facebook::Instance();
    social.OpenURL();
    // The text is percent-encoded, since a raw "&" would end the quote parameter and a raw "#"
    // would start the fragment.
    social.Share("", "#vault", "tea & toast", true);
    social.Post("", "Wren", "", "hello", "", "back");

    const std::string app = "?app_id=" + links.SocialAppId;
    EXPECT_THAT(
        Platform().GetDevice().openedLinks,
        ElementsAre(links.SocialPage,
                    links.SocialShareDialog + app + "&hashtag=%23vault&quote=tea%20%26%20toast&mobile_iframe=True",
                    links.SocialFeedDialog + app + "&name=Wren&description=hello&redirect_uri=back"));
}

} // namespace
