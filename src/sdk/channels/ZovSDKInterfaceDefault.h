/*
 * Declares a channel that can be run without a platform, as the lowest of three layers. What it
 * does not override is answered by LocalChannel, such as Login and the advertisement flags, and
 * what that leaves out falls to ZOVSDKInterfaceManager, which logs an error for calls such as
 * RestorePurchases or OpenURL.
 */
#pragma once

#include "sdk/channels/LocalChannel.h"

namespace ZovSDK {

/// Stands in for a mini-game platform: it logs each call, and asks the client-event bus for mock advertisements.
class ZovSDKInterfaceDefault : public LocalChannel {
public:
    void switchAccount() override;
    void Exit() override;
    void Pay(const ZOVPayParams& payParams) override;
    void SetPropDeliveredComplete(const std::string& orderId) override;
    void Gift(const std::string& code) override;

    void ShowSplash(const std::string& data) override;
    void ShowBanner(const std::string& position, const std::string& data) override;
    void HideBanner() override;
    void ShowInters(const std::string& data) override;
    void ShowReward(const std::string& data) override;
    void ShowHiddenVideo(const std::string& data) override;
    void showBigNative(const std::string& data) override;
    void hideBigNative() override;
    // LocalChannel answers false to getFloatIconFlag, and this class keeps that answer. A caller
    // that checks the flag first will not get here, but a direct call still sends the event. The
    // same holds for ShowNativeLucency and getNativeLucencyFlag.
    void ShowFloatIcon(float posx, float posy, const std::string& data) override;
    void HideFloatIcon() override;
    void ShowNativeLucency(float posx, float posy, const std::string& data) override;
    void HideNativeLucency() override;
    void CentermutualPush(int valueType) override;

    void setGameArchive(const std::string& version, const std::string& data) override;
    void getGameArchive(const std::string& version) override;
    void ClearGameArchive(const std::string& version) override;
    void getGameObbRes(const std::string& version) override;
    void getBlockedWords(const std::string& words) override;

    void UmCustomEvent(const std::string& eventId, const std::string& eventData) override;
    void UmRegisterEvent(const std::string& eventData) override;
    void setUserProperty(const std::string& param) override;
    void Openforum() override;
    // ZOVSDKInterfaceManager has no body for this method or for setVibrator, so both override
    // ZovSDKInterface directly.
    void OpenMoreGame() override;
    void setVibrator(std::int64_t milliseconds) override;
};

} // namespace ZovSDK
