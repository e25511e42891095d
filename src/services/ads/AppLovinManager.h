#pragma once

#include "framework/core/Singletons.h"

namespace Quillmoth {

/// The advertising front. Rewarded videos go to the publisher SDK; banners and interstitials show nothing.
class AppLovinManager : public NewSingletonSceneObject<AppLovinManager> {
public:
    enum class kSTATE { None, NotLoaded, Rewarded, Cancel };
    using RewardCallback = std::function<void(kSTATE)>;

    static constexpr std::string_view kIS_EVENT_NAME = "IS_Impression";
    static constexpr std::string_view kRV_EVENT_NAME = "RV_Impression";
    /// How long the game runs on after a video before the lack of an answer counts as a cancellation.
    static constexpr float kAnswerGraceSeconds = 3;

    /// Carries whether an advertisement is loading.
    Event<bool> OnConnect;

    /// Only switches advertisements back on.
    void DisposeObject() override { m_IsAdsIgnore = false; }

    /// Whether the player owns the remove-ads item, and so is rewarded without a video.
    bool AdsIgnore() const { return m_IsAdsIgnore; }
    void SetAdsIgnore(bool ignore) { m_IsAdsIgnore = ignore; }

    /// Answers Rewarded or Cancel, inside the call or much later, so wrap the callback in Guarded. Each comes at most
    /// once, but a reward that is very late still follows a Cancel. loadCallback is never called.
    void ShowRewardedVideo(const RewardCallback& rewardCallback, const Action& loadCallback = {});
    void ShowInterstitial(const Action& closeCallback, const Action& /*loadCallback*/ = {}) { Invoke(closeCallback); }
    bool IsReadyInterstitialAd() const { return false; }

    void LoadInterstitial() {}
    void LoadRewardedAd() {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowDebugger() {}
    void InAppEventTracking(std::string_view /*eventName*/, double /*revenue*/) {}

    // What an advertising service would call.

    void ExecuteConnectedDBCallback(bool connected) const { OnConnect.Raise(connected); }
    void ExecuteInterstitialEvent();
    void ExecuteRewardedVideoEvent(kSTATE state);

private:
    RewardCallback m_RewardedVideoCallback;
    Action m_InterstitialCloseCallback;
    bool m_IsAdsIgnore = false;
};

} // namespace Quillmoth
