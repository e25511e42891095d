#pragma once

#include "sdk/channels/LocalChannel.h"

namespace ZovSDK {

/// The channel that the game ships on: rewards come without a video, and nothing leaves the device.
class ZovSDKInterfaceNoAd : public LocalChannel {
public:
    void ShowReward(const std::string& /*data*/) override { Engine::Invoke(OnRewardVideo, kRewarded); }
    /// No word is blocked, and no code is valid. The screens that ask wait for these answers.
    void getBlockedWords(const std::string& /*words*/) override { Engine::Invoke(OnBlockedWordsResult, true, false); }
    void Gift(const std::string& /*code*/) override { Engine::Invoke(OnRedeemResult, 0, "", "fail", ""); }

    void switchAccount() override {}
    void Exit() override {}
    void Pay(const ZOVPayParams& /*payParams*/) override {}
    void SetPropDeliveredComplete(const std::string& /*orderId*/) override {}
    void ShowSplash(const std::string& /*data*/) override {}
    void ShowBanner(const std::string& /*position*/, const std::string& /*data*/) override {}
    void HideBanner() override {}
    void ShowInters(const std::string& /*data*/) override {}
    void ShowHiddenVideo(const std::string& /*data*/) override {}
    void showBigNative(const std::string& /*data*/) override {}
    void hideBigNative() override {}
    void ShowFloatIcon(float /*posx*/, float /*posy*/, const std::string& /*data*/) override {}
    void HideFloatIcon() override {}
    void ShowNativeLucency(float /*posx*/, float /*posy*/, const std::string& /*data*/) override {}
    void HideNativeLucency() override {}
    void CentermutualPush(int /*valueType*/) override {}
    void setGameArchive(const std::string& /*version*/, const std::string& /*data*/) override {}
    void getGameArchive(const std::string& /*version*/) override {}
    void ClearGameArchive(const std::string& /*version*/) override {}
    void UmCustomEvent(const std::string& /*eventId*/, const std::string& /*eventData*/) override {}
    void UmRegisterEvent(const std::string& /*eventData*/) override {}
    void setUserProperty(const std::string& /*param*/) override {}
    void getGameObbRes(const std::string& /*version*/) override {}
    void Openforum() override {}
};

} // namespace ZovSDK
