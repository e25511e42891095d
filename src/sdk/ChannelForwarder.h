/*
 * Offers plain calls that go to whichever channel implementation is in use. Each forwarding method
 * passes through Interface(), so the first one to run triggers the choice of implementation. They
 * keep no state of their own and add no checks; what comes back, and when, is up to the
 * implementation.
 */
#pragma once

#include "sdk/ZovSDKInterface.h"

#include <memory>

namespace ZovSDK {

/// The half of the facade without logic: it owns the channel's implementation and passes calls on to it.
class ChannelForwarder {
public:
    /// The implementation, chosen by GameSetting on first use. Its constructor must not ask for it. While the
    /// Android activity cannot be reached, this refuses every call, and the choice is made again at the next.
    ZovSDKInterface& Interface();
    /// Takes the place of that choice, for a test's stand-in.
    void UseInterface(std::unique_ptr<ZovSDKInterface> implementation) { m_Interface = std::move(implementation); }

    // These calls go out whether or not a player is logged in; the login tests are in
    // ZovSDKManager and cover only its own methods.
    void submitExtraData(const ZOVUserExtraData& data) { Interface().submitExtraData(data); }
    void SetPropDeliveredComplete(const std::string& orderId) { Interface().SetPropDeliveredComplete(orderId); }
    bool IsNonConsumable(const std::string& productId) { return Interface().IsNonConsumable(productId); }
    void RestorePurchases(const std::string& productId) { Interface().RestorePurchases(productId); }
    // The outcome is not returned here. It is reported through the implementation's
    // OnRedeemResult, which should be set first because an answer may come at once.
    void GetGift(const std::string& code) { Interface().Gift(code); }
    void Exit() { Interface().Exit(); }

    // Flags are not cached: each call asks the implementation again, so ask just before showing an
    // advertisement instead of keeping an old answer.
    bool IsInterFlag() { return Interface().getIntersFlag(); }
    bool IsVideoFlag() { return Interface().getVideoFlag(); }
    bool IsHiddenVideoFlag() { return Interface().getHiddenVideoFlag(); }
    bool IsBigNativeFlag() { return Interface().getBigNativeFlag(); }
    bool getFloatIconFlag() { return Interface().getFloatIconFlag(); }
    bool getNativeLucencyFlag() { return Interface().getNativeLucencyFlag(); }
    void HidenBanner() { Interface().HideBanner(); }
    void HidenBigNative() { Interface().hideBigNative(); }
    void HidenFloatIcon() { Interface().HideFloatIcon(); }
    void HideNativeLucency() { Interface().HideNativeLucency(); }
    void CrossPushAction(int type) { Interface().CrossPushAction(type); }
    // This and the next two methods share one interface call and differ only in the number, 1, 2
    // or 3. A mixed-up number would still compile.
    void CentermutualPush() { Interface().CentermutualPush(1); }
    void SelectmutualPush() { Interface().CentermutualPush(2); }
    void HiddenMutualPush() { Interface().CentermutualPush(3); }

    // The text is passed on unparsed, so malformed JSON is not noticed at this level.
    void SetUserProperty(const std::string& param) { Interface().setUserProperty(param); }
    void setUserSetOnce(const std::string& param) { Interface().setUserSetOnce(param); }
    void setTrackUserAdd(const std::string& param) { Interface().setTrackUserAdd(param); }

    void showProtocol() { Interface().showProtocol(); }
    void showUserAgreement() { Interface().showUserAgreement(); }
    // The questions in this group return their answer directly, with no callback to set.
    int RequestChannelValue() { return Interface().requestChannelValue(); }
    std::string RequestDeviceID() { return Interface().requestDeviceID(); }
    bool isSingleGame() { return Interface().isSingleGame(); }
    bool getCustomSwitch() { return Interface().getCustomSwitch(); }
    void setOpenforum() { Interface().Openforum(); }
    std::int64_t getNewTime() { return Interface().getNewTime(); }

    // From here down the interface supplies default bodies, so on a channel that does not override
    // a call it does nothing and reports nothing.
    void OpenMoreGame() { Interface().OpenMoreGame(); }
    // False unless the channel overrides it.
    bool isSupportExit() { return Interface().isSupportExit(); }
    void setVibrator(std::int64_t milliseconds) { Interface().setVibrator(milliseconds); }
    void updateApk() { Interface().updateApk(); }
    void callSpecialFinc(const std::string& funname, const std::string& json) {
        Interface().callSpecialFinc(funname, json);
    }
    void ShowAchievementUI() { Interface().ShowAchievementUI(); }
    void SetAchievementProgress(const std::string& achievementId, float progress) {
        Interface().SetAchievementProgress(achievementId, progress);
    }
    void HideAchievementUI() { Interface().HideAchievementUI(); }
    void ShowLeaderboards() { Interface().ShowLeaderboards(); }
    void SetLeaderboardsProgress(const std::string& rankingId, float progress) {
        Interface().SetLeaderboardsProgress(rankingId, progress);
    }
    void HideLeaderboards() { Interface().HideLeaderboards(); }
    void Rate(const std::string& appId) { Interface().Rate(appId); }
    void CopyCommentContent() { Interface().CopyCommentContent(); }
    void GameCenter() { Interface().GameCenter(); }
    void OpenURL(const std::string& url) { Interface().OpenURL(url); }
    // A channel without this feature leaves the callback uncalled, so the game must not wait for
    // it. The same holds for the other calls below that take callbacks.
    void CreateShortcut(const FlagCallback& callback) { Interface().CreateShortcut(callback); }
    void FollowUserProfile(const FlagCallback& callback) { Interface().FollowUserProfile(callback); }
    // Four integers in a row are easy to swap unnoticed: top comes before left.
    void showGridGame(int type, int sizeType, int top, int left, const GridGameCallbacks& callbacks) {
        Interface().showGridGame(type, sizeType, top, left, callbacks);
    }
    void hideGridGame(int type) { Interface().hideGridGame(type); }
    // Unlike a payment, a recording is answered through the callbacks given with the call, not
    // through members of the interface.
    void startVRecorder(int maxtime, const TextCallback& onSuccess, const ErrorCallback& onFail) {
        Interface().startVRecorder(maxtime, onSuccess, onFail);
    }
    void stopVRecorder(const TextCallback& onSuccess, const ErrorCallback& onFail) {
        Interface().stopVRecorder(onSuccess, onFail);
    }
    // Here success brings a map of values and failure only a text, whereas starting and stopping
    // report failure with a code and a message.
    void shareVRecorder(const ShareCallback& onSuccess, const TextCallback& onFail) {
        Interface().shareVRecorder(onSuccess, onFail);
    }
    void showSideBar(const Engine::Action& onSuccess, const ErrorCallback& onFail) {
        Interface().showSideBar(onSuccess, onFail);
    }
    void kspayDiscount(const DiscountCallback& callback) { Interface().kspayDiscount(callback); }

private:
    // Null until the first call, and still null after a choice that failed. UseInterface destroys
    // the implementation held before, along with its callbacks, so a reference got from
    // Interface() must not be kept across it.
    std::unique_ptr<ZovSDKInterface> m_Interface;
};

} // namespace ZovSDK
