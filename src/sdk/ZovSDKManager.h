#pragma once

#include "engine/scene/Component.h"
#include "sdk/AdCallbacks.h"
#include "sdk/ChannelForwarder.h"
#include "sdk/RewardPause.h"
#include "sdk/panels/ZovCustomDialog.h"

namespace ZovSDK {

/// The game's one door to the publisher SDK. It turns the channel's raw answers into the callbacks that a caller
/// handed in. These may run at once, much later or never, and a second call of a kind replaces those of the first.
/// The calls that need no logic, such as updateApk and GetGift, are in ChannelForwarder.
class ZovSDKManager : public Engine::Component, public ChannelForwarder {
public:
    using Action = Engine::Action;
    using PayCallback = std::function<void(const ZOVPayParams&)>;

    static constexpr std::string_view ZovSdkVersion = "1.7.4";
    static constexpr std::string_view ZovSdkMiniVersion = "1.0.6";
    /// The stored count of rewarded videos that paid out.
    static constexpr std::string_view kPlayRewardCountKey = "IvroPlayRewardCount";

    static ZovSDKManager& Instance();

    /// Written by the channel, before it raises the login or the logout.
    bool IsLogin = false;

    // The account and payments. Without a login, a payment starts one instead and is dropped.

    void Login();
    void LogOut();
    void SwitchAccount();
    void Pay(const ZOVPayParams& payParams);
    void PayCall(const ZOVPayParams& payParams, const PayCallback& success, const PayCallback& fail);

    // Questions with late answers.

    void GetBlockedWords(const std::string& str, BlockedWordsResult callback);
    void getGameObbRes(const std::string& version, TextCallback callback);
    void SetGameArchive(const std::string& id, const std::string& data, const TextCallback& callback);
    void GetGameArchive(const std::string& id, const TextCallback& callback);
    void ClearGameArchive(const std::string& id, const TextCallback& callback);

    // Advertisements. The data goes with the next one of that kind that is ready, and with that one only.

    /// Pauses the game while the video plays, and pays at most once. Who owns the remove-ads item is paid at once.
    void ShowReward(const Action& success, const Action& fail = {}, const AdCallbacks& callbacks = {});
    void ShowReward(std::string data, const Action& success, const Action& fail = {},
                    const AdCallbacks& callbacks = {});
    /// Neither pauses nor counts.
    void ShowHidenVideo(const Action& success, const Action& fail = {}, const AdCallbacks& callbacks = {});
    void ShowHidenVideo(std::string data, const Action& success, const Action& fail = {},
                        const AdCallbacks& callbacks = {});
    void ShowSplash(const AdCallbacks& callbacks = {});
    void ShowSplash(std::string data, const AdCallbacks& callbacks);
    void ShowBanner(const std::string& position, const AdCallbacks& callbacks = {});
    void ShowBanners(const std::string& position, std::string data, const AdCallbacks& callbacks);
    void ShowInters(const AdCallbacks& callbacks = {});
    void ShowInters(std::string data, const AdCallbacks& callbacks);
    void ShowBigNative(const AdCallbacks& callbacks = {});
    void ShowBigNative(std::string data, const AdCallbacks& callbacks);
    void ShowFloatIcon(float x, float y, const AdCallbacks& callbacks = {});
    void ShowFloatIcon(float x, float y, std::string data, const AdCallbacks& callbacks);
    void ShowNativeLucency(float x, float y, const AdCallbacks& callbacks = {});
    void ShowNativeLucency(float x, float y, std::string data, const AdCallbacks& callbacks);

    // Analytics.

    void UmCustomeEvent(const std::string& eventId);
    void UmCustomeEvents(const std::string& eventId, const std::string& label);
    void UmCustomeEventDictionary(const std::string& eventId, const std::map<std::string, std::string>& values);

    static void ShowZovCutomDialog(const std::optional<ZovCustomDialog::ZovCutomDialogData>& data,
                                   const FlagCallback& callback);
    static int getWidth();
    static int getHeight();

private:
    void OnCreate() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { m_Pause.OnApplicationPause(paused); }
    void OnApplicationFocus(bool focused) override { m_Pause.OnApplicationFocus(focused); }
    void OnDestroy() override;

    void OnRewardStatus(const AdParams& report, const AdCallbacks& callbacks);
    void OnRewardAnswer(const std::string& code, const TextCallback& answer);

    RewardPause m_Pause;
    std::string m_SplashData;
    std::string m_BannerData;
    std::string m_IntersData;
    std::string m_RewardData;
    std::string m_HidenVideoData;
    std::string m_BigNativeData;
    std::string m_FloatIconData;
    std::string m_NativeLucencyData;
};

} // namespace ZovSDK

using ZovSDK::ZovSDKManager;
