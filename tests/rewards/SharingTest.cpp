/*
 * Follows a shared or saved picture from the popup through the Java bridge to the reward, the
 * toast or the settings. Phone replaces the Java side and records method names, and Storage
 * decides on permissions. Results of a share come back as a message to the ShareInstagram object,
 * as Answer sends it, so a test can choose when they arrive.
 */
#include "engine/base/Files.h"
#include "engine/platform/Permissions.h"
#include "player/EpisodeCatalogue.h"
#include "player/TableManager.h"
#include "rewards/UISharePopup.h"
#include "services/device/CountryCodeManager.h"
#include "services/device/LocalPushManager.h"
#include "services/device/SaveImageManager.h"
#include "support/WholeGameTest.h"

namespace {

using Constants::kITEM_RUBY;

BOOST_DEFINE_ENUM_CLASS(Country, KR, JP)

/// A phone on which every class and app exists.
class Phone : public JavaBridge {
public:
    std::vector<std::string> calls;
    std::string sharedFile;
    std::string galleryAnswer = "content://media/1";

    bool IsAvailable() const override { return true; }
    Result<JavaObject> CurrentActivity() override { return JavaObject{1}; }
    Result<JavaObject> NewObject(std::string_view /*className*/, const JavaArguments& /*arguments*/) override {
        return JavaObject{2};
    }
    Result<JavaValue> Call(JavaObject /*object*/, std::string_view method, const JavaArguments& arguments) override {
        // Calls on objects go through the static path too, so calls holds both kinds in one order.
        return CallStatic("", method, arguments);
    }
    Result<JavaValue> CallStatic(std::string_view /*className*/, std::string_view method,
                                 const JavaArguments& arguments) override {
        calls.emplace_back(method);
        if (method == "ShareWithInstagram")
            sharedFile = std::get<std::string>(arguments.at(1));
        // A text goes back for these two methods; any other method gets an object.
        if (method == "insertImage" || method == "getPackageName")
            return JavaValue(galleryAnswer);
        return JavaValue(JavaObject{3});
    }
};

class Storage : public Permissions {
public:
    bool granted = true;
    // One switch answers for whatever permission is asked about.
    bool IsGranted(std::string_view /*permission*/) const override { return granted; }
};

class SharingTest : public Testing::WholeGameTest {
protected:
    static UISharePopup& OpenPopup() { return *GameManager::Instance().PushAndGet<UISharePopup>(); }
    static std::shared_ptr<const Picture> Photo() {
        return std::make_shared<DynamicPicture>("photo", Image{1, 1, true, {0xFF000000}});
    }
    void Answer(const std::string& result) {
        // The message finds its target by the object's name.
        App().DeliverMessage(ShareInstagram::Instance().Object().Name(), "OnPostResult", result);
        RunFrames(2);
    }
};

// No Phone is installed here, so tapping Instagram leads to a popup. Once that is confirmed, a
// single Back must close the share popup.
TEST_F(SharingTest, WithoutTheAppNothingIsPaidAndNothingBlocks) {
    EnterLobby();
    OpenPopup().UpdateClothesUI(3101);
    Wait(0.2);
    Shot("share");
    Tap("UISharePopup.OnBtnTwitter");
    Tap("UISharePopup.OnBtnInstagram");
    EXPECT_TRUE(Sees(BundleText(600283)));
    Tap("UIPopup.OnBtnConfirm");
    Back();
    EXPECT_FALSE(IsShown("UISharePopup"));
    EXPECT_EQ(SavedCount(kITEM_RUBY), 0);
}

TEST_F(SharingTest, EachPictureIsPaidOnceAServiceEvenWhenTheAnswerComesAfterThePopupHasClosed) {
    const Phone& phone = Platform().UseStandIn<Phone>();
    Platform().UseStandIn<Storage>();
    EnterLobby();
    const int reward = TableManager::Instance().GetValue(Constants::kIVALUE_SHARED_ILLU_REWARD);
    // The numbers are running totals of rubies, not single payments: the second Success leaves the
    // total at one reward because this ending has been paid already.
    const std::pair<std::string, int> answers[] = {
        {"Cancel", 0}, {"NotFoundApp", 0}, {"Success", reward}, {"Success", reward}};
    for (const auto& [answer, rubies] : answers) {
        OpenPopup().UpdateIllustUI(2, kEPISODE_TYPE::Ending, Photo());
        Tap("UISharePopup.OnBtnInstagram");
        EXPECT_TRUE(FileExists(phone.sharedFile));
        Away(5);
        // The popup is closed before the answer arrives, so payment and clean-up cannot depend on
        // it. The file has to last until the answer, as the other app may still read it, and goes
        // away whatever the answer is.
        Back();
        EXPECT_FALSE(IsShown("UISharePopup"));
        Answer(answer);
        EXPECT_FALSE(FileExists(phone.sharedFile));
        EXPECT_EQ(SavedCount(kITEM_RUBY), rubies) << answer;
    }
    // The ending is remembered by its index, which is what stops a second payment.
    const int ending = EpisodeCatalogue::Instance().GetEndingIndex(CHAR_102, kEPISODE_TYPE::Ending);
    EXPECT_TRUE(Saved().SHARED_INSTAGRAM_ILLU.contains(ending));

    UISharePopup& popup = OpenPopup();
    popup.UpdatePuzzleUI(Photo());
    // Twitter's result marks only its own puzzle flag; Instagram's stays 0, so a share there could
    // still be paid.
    popup.OnTwitterSharedResult(true);
    EXPECT_EQ(Saved().SHARED_PUZZLE, 1);
    EXPECT_EQ(Saved().SHARED_INSTAGRAM_PUZZLE, 0);
}

TEST_F(SharingTest, TheGalleryReportsHowItWentAndARefusalOffersTheSettings) {
    Phone& phone = Platform().UseStandIn<Phone>();
    Storage& storage = Platform().UseStandIn<Storage>();
    EnterLobby();
    for (const int toast : {1000004, 1000005}) {
        SaveImageManager::Instance().SaveImageToGallery(Photo());
        Wait(0.5);
        EXPECT_TRUE(Sees(BundleText(toast)));
        // The first pass gets an address from insertImage and shows toast 1000004. Clearing it
        // makes the second pass get an empty one, which counts as a failed save and shows 1000005.
        phone.galleryAnswer.clear();
    }

    storage.granted = false;
    SaveImageManager::Instance().SaveImageToGallery(Photo());
    Tap("UIPopup.OnBtnConfirm");
    // The last call to the phone is the one that opens another screen, so confirming the popup did
    // leave the game.
    EXPECT_EQ(phone.calls.back(), "startActivity");
}

TEST_F(SharingTest, ThePlugInFrontsCallOnlyOnceSetUp) {
    const Phone& phone = Platform().UseStandIn<Phone>();
    Open();
    LocalPushManager& push = LocalPushManager::Instance();
    // This cancel comes before Initialization and leaves no trace in the calls below.
    push.LocalPushCancel(1);
    push.Initialization("game");
    push.LocalPushSetting("name", "text", 1, 60);
    EXPECT_EQ(CountryCodeManager::Instance().GetCountryCode<Country>(), "");
    EXPECT_FALSE(CountryCodeManager::Instance().IsContainedCountryCode<Country>());
    // The first three calls belong to the push manager. The two country queries together add only
    // one Instance and one SetContext.
    EXPECT_THAT(phone.calls,
                testing::ElementsAre("Instance", "Initialization", "LocalPushSetting", "Instance", "SetContext"));
}

} // namespace
