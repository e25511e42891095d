#pragma once

#include "engine/base/Event.h"
#include "sdk/records/AdParams.h"
#include "sdk/records/ZOVPayParams.h"
#include "sdk/records/ZOVUserExtraData.h"

#include <any>
#include <map>

namespace ZovSDK {

using FlagCallback = std::function<void(bool)>;
using TextCallback = std::function<void(const std::string&)>;
/// Takes a code and a message.
using ErrorCallback = std::function<void(int, const std::string&)>;
using ShareCallback = std::function<void(const std::map<std::string, std::any>&)>;
using DiscountCallback = std::function<void(bool, const std::string&)>;
using AdResult = std::function<void(const AdParams&)>;
using BlockedWordsResult = std::function<void(bool reqSuccess, bool isContain)>;

/// What can happen to the grid that promotes other games.
struct GridGameCallbacks {
    Engine::Action Show{};
    Engine::Action Close{};
    TextCallback Error{};
    Engine::Action Click{};
};

/// Everything that a publisher's channel can do. One implementation lives for the whole run, behind ZovSDKManager.
class ZovSDKInterface {
public:
    /// The codes of OnPayResult, and those of OnRewardVideo.
    static constexpr int kPaid = 0;
    static constexpr int kPayFailed = 1;
    static constexpr const char* kRewarded = "1";
    static constexpr const char* kNotRewarded = "0";

    virtual ~ZovSDKInterface() = default;

    // Where the answers arrive, at once or much later. Each holds one callback or none, and a callback may replace
    // itself, so raise them through Engine::Invoke.

    Engine::Action OnInitSDKSuccessful;
    Engine::Action OnInitSDKFail;
    TextCallback OnLoginSuccess;
    Engine::Action OnLoginFail;
    Engine::Action OnLoginOut;
    TextCallback OnSwitchAccount;
    std::function<void(int code, const std::string& productId, const std::string& orderId)> OnPayResult;
    /// The gift code was good when msg is "success".
    std::function<void(int propNumber, const std::string& propType, const std::string& msg, const std::string& list)>
        OnRedeemResult;
    TextCallback OnRedemptionCode;
    TextCallback OnResourceResult;
    TextCallback OnGameArchiveResult;
    BlockedWordsResult OnBlockedWordsResult;
    TextCallback OnThirdPartyResult;
    AdResult OnSplashResult;
    AdResult OnBannerResult;
    AdResult OnIntersResult;
    TextCallback OnRewardVideo;
    AdResult OnVideoResult;
    AdResult OnNativeResult;
    AdResult OnFloatIconResult;
    AdResult OnNativeLucencyResult;

    // The account and payments.

    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void switchAccount() = 0;
    virtual void submitExtraData(const ZOVUserExtraData& data) = 0;
    virtual void Exit() = 0;
    virtual void Pay(const ZOVPayParams& payParams) = 0;
    virtual void SetPropDeliveredComplete(const std::string& orderId) = 0;
    virtual void Gift(const std::string& code) = 0;
    virtual bool IsNonConsumable(const std::string& productId) = 0;
    virtual void RestorePurchases(const std::string& productId) = 0;

    // Advertisements. A flag says whether one is ready; the data comes back in its status reports.

    virtual void ShowSplash(const std::string& data) = 0;
    virtual void ShowBanner(const std::string& position, const std::string& data) = 0;
    virtual void HideBanner() = 0;
    virtual bool getIntersFlag() = 0;
    virtual void ShowInters(const std::string& data) = 0;
    virtual bool getVideoFlag() = 0;
    virtual void ShowReward(const std::string& data) = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual void ShowHiddenVideo(const std::string& data) = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual void showBigNative(const std::string& data) = 0;
    virtual void hideBigNative() = 0;
    virtual bool getFloatIconFlag() = 0;
    virtual void ShowFloatIcon(float posx, float posy, const std::string& data) = 0;
    virtual void HideFloatIcon() = 0;
    virtual bool getNativeLucencyFlag() = 0;
    virtual void ShowNativeLucency(float posx, float posy, const std::string& data) = 0;
    virtual void HideNativeLucency() = 0;
    virtual void CentermutualPush(int valueType) = 0;
    virtual void CrossPushAction(int type) = 0;

    // The publisher's archive of saved games.

    virtual void setGameArchive(const std::string& version, const std::string& data) = 0;
    virtual void getGameArchive(const std::string& version) = 0;
    virtual void ClearGameArchive(const std::string& version) = 0;

    // Analytics. Event data is JSON, or empty.

    virtual void UmCustomEvent(const std::string& eventId, const std::string& eventData) = 0;
    virtual void UmRegisterEvent(const std::string& eventData) = 0;
    virtual void setUserProperty(const std::string& param) = 0;
    virtual void setUserSetOnce(const std::string& param) = 0;
    virtual void setTrackUserAdd(const std::string& param) = 0;

    // The publisher's pages, and questions about the channel.

    virtual void showProtocol() = 0;
    virtual void showUserAgreement() = 0;
    virtual void getGameObbRes(const std::string& version) = 0;
    virtual void getBlockedWords(const std::string& words) = 0;
    virtual int requestChannelValue() = 0;
    virtual std::string requestDeviceID() = 0;
    virtual bool isSingleGame() = 0;
    virtual bool getCustomSwitch() = 0;
    virtual void Openforum() = 0;
    virtual std::int64_t getNewTime() = 0;

    // What only some channels have.

    virtual void OpenMoreGame() {}
    virtual bool isSupportExit() { return false; }
    virtual void setVibrator(std::int64_t /*milliseconds*/) {}
    virtual void updateApk() {}
    virtual void callSpecialFinc(const std::string& /*funname*/, const std::string& /*json*/) {}
    virtual void ShowAchievementUI() {}
    virtual void SetAchievementProgress(const std::string& /*achievementId*/, float /*progress*/) {}
    virtual void HideAchievementUI() {}
    virtual void ShowLeaderboards() {}
    virtual void SetLeaderboardsProgress(const std::string& /*rankingId*/, float /*progress*/) {}
    virtual void HideLeaderboards() {}
    virtual void Rate(const std::string& /*appId*/) {}
    virtual void CopyCommentContent() {}
    virtual void GameCenter() {}
    virtual void OpenURL(const std::string& /*url*/) {}
    virtual void CreateShortcut(const FlagCallback& /*callback*/) {}
    virtual void FollowUserProfile(const FlagCallback& /*callback*/) {}
    virtual void showGridGame(int /*type*/, int /*sizeType*/, int /*top*/, int /*left*/,
                              const GridGameCallbacks& /*callbacks*/) {}
    virtual void hideGridGame(int /*type*/) {}
    virtual void startVRecorder(int /*maxtime*/, const TextCallback& /*onSuccess*/, const ErrorCallback& /*onFail*/) {}
    virtual void stopVRecorder(const TextCallback& /*onSuccess*/, const ErrorCallback& /*onFail*/) {}
    virtual void shareVRecorder(const ShareCallback& /*onSuccess*/, const TextCallback& /*onFail*/) {}
    virtual void showSideBar(const Engine::Action& /*onSuccess*/, const ErrorCallback& /*onFail*/) {}
    virtual void kspayDiscount(const DiscountCallback& /*callback*/) {}

    /// Whether the request names and describes its product. If not, the payment is answered as failed.
    bool checkPayParams(const ZOVPayParams& payParams) const;
    /// Hands the report to the callback for its type, if there is one.
    void RaiseAdResult(const AdParams& report) const;
};

} // namespace ZovSDK
