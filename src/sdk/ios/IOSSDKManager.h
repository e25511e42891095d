/*
 * Turns each method call into a native call by name: Call formats the arguments as texts,
 * CallNative sends them over the bridge, and the text that comes back is returned as it is or read
 * as a flag or a number. An empty text stands for no bridge or a failed call, and each question
 * then gives its own fallback. Because the name sent is __func__, renaming a method here changes
 * which native function is called.
 */
#pragma once

#include "engine/base/Format.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ZovSDK {

/// The calls into the publisher's SDK on iOS, where each native function has the name of its method here.
/// IosEngineCallBack hears the answers. On any other platform they do nothing, and the questions have fixed answers.
class IOSSDKManager : public Engine::Component {
public:
    using Text = const std::string&;

    // The callbacks are set up in OnCreate, so calls should go through this accessor, which makes
    // the component on first use and again if it is gone.
    static IOSSDKManager& Instance();

    // The account and payments.

    void ZovSDKInit() { Call(__func__); }
    // Sends the name "ZovSDKLogin" with an empty argument list. The returned text is dropped, so
    // the caller learns nothing of a failure, which only the log shows.
    void ZovSDKLogin() { Call(__func__); }
    void ZovSDKLogOut() { Call(__func__); }
    void ZovSDKSwitchAccount() { Call(__func__); }
    void ZovExitSDK() { Call(__func__); }
    void submitExtraData(Text data) { Call(__func__, data); }
    void ZovSDKPay(Text str) { Call(__func__, str); }
    void ZovSetPropDeliveredComplete(Text orderId) { Call(__func__, orderId); }
    void exchangeGiftbag(Text msg) { Call(__func__, msg); }
    // Only the text "1" counts as yes. With no bridge the product is reported as consumable.
    bool IsNonConsumable(Text productId) { return AsFlag(Call(__func__, productId)); }
    void RestorePurchases(Text productId) { Call(__func__, productId); }

    // Advertisements.

    bool GetSplashFlag() { return AsFlag(Call(__func__)); }
    bool GetIntersFlag() { return AsFlag(Call(__func__)); }
    bool GetBannerFlag() { return AsFlag(Call(__func__)); }
    bool GetRewradVideoFlag() { return AsFlag(Call(__func__)); }
    bool GetNativeFlag() { return AsFlag(Call(__func__)); }
    bool GetFloatIconFlag() { return AsFlag(Call(__func__)); }
    void ZovShowSplash(Text data) { Call(__func__, data); }
    void ZovSdkShowBanner(Text msg) { Call(__func__, msg); }
    void ZovSdkHiddenBanner() { Call(__func__); }
    void ZovSdkShowInters(Text msg) { Call(__func__, msg); }
    void ZovSdkShowVideo(Text msg) { Call(__func__, msg); }
    void ShowHiddenVideo(Text msg) { Call(__func__, msg); }
    void ShowNativeAd(Text msg) { Call(__func__, msg); }
    void HiddenNativeAd() { Call(__func__); }
    void ShowBigNative(Text data) { Call(__func__, data); }
    void HiddenBigNative() { Call(__func__); }
    // The native side receives three texts in this order: posx, posy, data. The order is part of
    // the agreement with it, as nothing but the function's name goes along.
    void ZovShowFloatIcon(float posx, float posy, Text data) { Call(__func__, posx, posy, data); }
    void ZovSdkHideFloatIcon() { Call(__func__); }
    void ZovShowNativeLucency(float posx, float posy, Text data) { Call(__func__, posx, posy, data); }
    void ZovSdkHideNativeLucency() { Call(__func__); }
    void GameCenterMutualPush() { Call(__func__); }
    void GameOverMutualPush() { Call(__func__); }
    void HiddenMutualPush() { Call(__func__); }
    void CrossPushAction(int type) { Call(__func__, type); }

    // The system's services.

    void SetUpKeyValueICloudStoreWithKey(Text key, Text value) { Call(__func__, key, value); }
    // An empty text can be the stored value, but it is also what a missing bridge or a failed call
    // gives, so it does not prove that the key is unset.
    std::string GetKeyValueICloudStoreWithKey(Text key) { return Call(__func__, key); }
    void ShowRating(Text appId) { Call(__func__, appId); }
    void CopyCommentContent() { Call(__func__); }
    void GameCenter() { Call(__func__); }
    void ShowAchievementUI() { Call(__func__); }
    void SetAchievementProgress(Text achievementId, float progress) { Call(__func__, achievementId, progress); }
    void HideAchievementUI() { Call(__func__); }
    void ShowLeaderboards() { Call(__func__); }
    void SetLeaderboardsProgress(Text achievementId, float progress) { Call(__func__, achievementId, progress); }
    void HideLeaderboards() { Call(__func__); }
    void LocalPushMessage(Text fireDate, Text alertBody, bool isRepeatDay) {
        Call(__func__, fireDate, alertBody, isRepeatDay);
    }
    void CleanNotification() { Call(__func__); }
    void OpenURL(Text urlStr) { Call(__func__, urlStr); }

    // Analytics, the publisher's pages, and questions about the channel.

    void reportCustomEvents(Text eventId, Text jsontext) { Call(__func__, eventId, jsontext); }
    void UmRegisterEvent(Text eventName) { Call(__func__, eventName); }
    void SetUserProperty(Text param) { Call(__func__, param); }
    void openforum() { Call(__func__); }
    void getZovGameData(Text version) { Call(__func__, version); }
    void ZovGetBlockedWords(Text msg) { Call(__func__, msg); }
    // 0 is returned both when the native side says 0 and when its text is missing or not a number.
    int GetResult(int index) { return Engine::ParseInt(Call(__func__, index)).value_or(0); }
    // The fallback is 1 here, not 0 as in GetResult, and it differs from the 0 that LocalChannel
    // gives.
    int ZovRequestChannelValue() { return Engine::ParseInt(Call(__func__)).value_or(1); }
    std::string ZovRequestDeviceID() { return Call(__func__); }
    // The one flag whose fallback is true: an empty result means a single game, while "0" still
    // gives false.
    bool isSingleGame() { return AsFlag(Call(__func__), true); }
    bool GetCustomSwitch() { return AsFlag(Call(__func__)); }
    // Read as 64 bits, so a value beyond the range of int survives. A caller should take 0 to mean
    // that no time was obtained.
    std::int64_t getNewTime() { return Engine::ParseInt64(Call(__func__)).value_or(0); }

private:
    void OnCreate() override;

    /// The native function's result, or an empty text when there is none.
    template <class... Args>
    static std::string Call(std::string_view function, const Args&... arguments) {
        // The pack expands to one text per argument, in the order given, so SetAchievementProgress
        // sends the id and then the progress. Without arguments the list is empty.
        return CallNative(function, {Engine::Format("{0}", arguments)...});
    }
    static std::string CallNative(std::string_view function, const std::vector<std::string>& arguments);
    /// Flags cross the bridge as "1" and "0".
    static bool AsFlag(std::string_view result, bool fallback = false) {
        // The fallback replaces an empty result only. With fallback true, "" gives true, "1" gives
        // true, and "0" or an unexpected text such as "yes" gives false.
        return result.empty() ? fallback : result == "1";
    }
};

} // namespace ZovSDK
