/*
 * Maps the channel's operations to calls on one Java activity, in two ways. Requests go through
 * Send as a number with a text, and whatever answer they have comes later by another path.
 * Questions whose value the caller needs on the spot go through Ask, which waits for the Java
 * method's result. Both ways end in Call, and a failure there is handled in Ask alone, so none of
 * the operations has to deal with it.
 */
#pragma once

#include "engine/platform/JavaBridge.h"
#include "sdk/android/AndroidMessages.h"
#include "sdk/channels/ZOVSDKInterfaceManager.h"

namespace ZovSDK {

/// Talks to the publisher's SDK in the game's Android activity: by numbered messages, which ZovSDKCallback hears the
/// answers to, and by direct calls. A call that fails is logged and gives the empty answer.
class ZovSDKInterfaceAndroid : public ZOVSDKInterfaceManager {
public:
    // The activity is fixed here for the life of the channel, and every Java call is made on it.
    explicit ZovSDKInterfaceAndroid(Engine::JavaObject activity) : m_Activity(activity) {}

    void Login() override { Send(SendAndroid::Login); }
    void Logout() override { Send(SendAndroid::onLogout); }
    void switchAccount() override { Send(SendAndroid::switchAccount); }
    void submitExtraData(const ZOVUserExtraData& data) override;
    void Exit() override { Send(SendAndroid::Exit); }
    void Pay(const ZOVPayParams& payParams) override;
    // The order id travels alone as the payload of payOK, without JSON around it.
    void SetPropDeliveredComplete(const std::string& orderId) override { Send(SendAndroid::payOK, orderId); }
    void Gift(const std::string& code) override { Send(SendAndroid::Gift, code); }

    void ShowSplash(const std::string& data) override { Send(SendAndroid::ShowSplash, data); }
    void ShowBanner(const std::string& position, const std::string& data) override;
    void HideBanner() override { Send(SendAndroid::HideBanner); }
    void ShowInters(const std::string& data) override { Send(SendAndroid::ShowInter, data); }
    // Returns as soon as the message is handed over. The reward code comes back later as
    // FromAndroid::onResult, and the video's statuses as onAdResult.
    void ShowReward(const std::string& data) override { Send(SendAndroid::ShowRewardedVideo, data); }
    void ShowHiddenVideo(const std::string& data) override { Send(SendAndroid::showHiddenVideo, data); }
    void showBigNative(const std::string& data) override { Send(SendAndroid::showBigNative, data); }
    void hideBigNative() override { Send(SendAndroid::hideBigNative); }
    void ShowFloatIcon(float posx, float posy, const std::string& data) override;
    void HideFloatIcon() override { Send(SendAndroid::HideFloatIcon); }
    void ShowNativeLucency(float posx, float posy, const std::string& data) override;
    void HideNativeLucency() override { Send(SendAndroid::HideNativeLucency); }
    // The payload is always text, so numbers are sent in decimal: 3 goes out as "3".
    void CentermutualPush(int valueType) override { Send(SendAndroid::SelectmutualPush, std::to_string(valueType)); }
    void CrossPushAction(int type) override { Send(SendAndroid::SelectCrossPush, std::to_string(type)); }

    // Both values share the one payload, joined by an underscore: version "3" with data "abc" is
    // sent as "3_abc".
    void setGameArchive(const std::string& version, const std::string& data) override {
        Send(SendAndroid::setGameArchive, version + "_" + data);
    }
    void getGameArchive(const std::string& version) override { Send(SendAndroid::getGameArchive, version); }
    void ClearGameArchive(const std::string& version) override { Send(SendAndroid::ClearGameArchive, version); }

    void UmCustomEvent(const std::string& eventId, const std::string& eventData) override;
    // This text is sent as it stands, whereas UmCustomEvent parses its data and sends nothing if
    // that fails.
    void UmRegisterEvent(const std::string& eventData) override { Send(SendAndroid::UmRegisterEvent, eventData); }
    void setUserProperty(const std::string& param) override { Send(SendAndroid::setUserProperty, param); }
    void setUserSetOnce(const std::string& param) override { Send(SendAndroid::setUserSetOnce, param); }
    void setTrackUserAdd(const std::string& param) override { Send(SendAndroid::setTrackUserAdd, param); }

    void showProtocol() override { Send(SendAndroid::showProtocol); }
    void showUserAgreement() override { Send(SendAndroid::showUserAgreement); }
    void getGameObbRes(const std::string& version) override { Send(SendAndroid::getGameObbRes, version); }
    void getBlockedWords(const std::string& words) override { Send(SendAndroid::getBlockedWords, words); }
    void Openforum() override { Send(SendAndroid::OpenMoment); }
    void OpenMoreGame() override { Send(SendAndroid::OpenMoreGame); }
    void setVibrator(std::int64_t milliseconds) override {
        Send(SendAndroid::setVibrator, std::to_string(milliseconds));
    }
    void updateApk() override { Send(SendAndroid::updateApk); }
    void callSpecialFinc(const std::string& funname, const std::string& json) override;

    // The names in these questions are those of the activity's Java methods and must match them
    // letter for letter. A failed call gives false, so the facade treats the advertisement as not
    // ready and refuses it.
    bool getIntersFlag() override { return Ask<bool>("getIntersFlag"); }
    bool getVideoFlag() override { return Ask<bool>("getVideoFlag"); }
    bool getHiddenVideoFlag() override { return Ask<bool>("getHiddenVideoFlag"); }
    // Asked by a direct call and not by the message of the same name, because the facade needs the
    // value before it decides whether to show.
    bool getBigNativeFlag() override { return Ask<bool>("getBigNativeFlag"); }
    bool getFloatIconFlag() override { return Ask<bool>("getFloatIconFlag"); }
    bool getNativeLucencyFlag() override { return Ask<bool>("getNativeLucencyFlag"); }
    bool isSupportExit() override { return Ask<bool>("isSupportExit"); }
    bool isSingleGame() override { return Ask<bool>("isSingleGame"); }
    bool getCustomSwitch() override { return Ask<bool>("getCustomSwitch"); }
    // The Java method starts with a small letter, unlike this one.
    bool IsNonConsumable(const std::string& productId) override { return Ask<bool>("isNonConsumable", {productId}); }
    // A failed call gives 0, which the caller cannot tell from a real answer of 0.
    int requestChannelValue() override { return Ask<int>("requestChannelValue"); }
    std::string requestDeviceID() override { return Ask<std::string>("requestDeviceID"); }
    std::int64_t getNewTime() override { return Ask<std::int64_t>("getNewTime"); }
    // Calls a Java method of its own and has no number in SendAndroid.
    void RestorePurchases(const std::string& productId) override { Tell("restorePurchases", {productId}); }

private:
    // The default payload is for messages that consist of their number alone, such as Login.
    void Send(SendAndroid message, const std::string& payload = {}) const;
    /// Sends {key: name, "data": the parsed JSON}, without the data when that is empty.
    void SendWithJson(SendAndroid message, const char* key, const std::string& name, const std::string& json) const;

    // Asks for std::monostate, a type with a single value, so that calls without a result share
    // the error logging in Ask.
    void Tell(std::string_view method, const Engine::JavaArguments& arguments) const {
        Ask<std::monostate>(method, arguments);
    }
    // T decides both how the Java value is read and what a failure gives: T() is false for bool, 0
    // for the integers and an empty text for std::string. A new T therefore needs a default
    // constructor and a conversion in JavaResult.
    template <class T>
    T Ask(std::string_view method, const Engine::JavaArguments& arguments = {}) const {
        const Engine::Result<T> answer = Engine::JavaResult<T>(Call(method, arguments));
        if (answer)
            return *answer;
        Engine::Log::Error("[ZovSDK][Android] {}: {}", method, answer.Error());
        return T();
    }
    // Kept outside the template, so that this header does not need the includes for the platform
    // and the application.
    Engine::Result<Engine::JavaValue> Call(std::string_view method, const Engine::JavaArguments& arguments) const;

    Engine::JavaObject m_Activity;
};

} // namespace ZovSDK
