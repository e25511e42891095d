#pragma once

#include "sdk/channels/ZOVSDKInterfaceManager.h"

namespace ZovSDK {

/// What the channels without a publisher behind them share: a login always succeeds, and the flags never change.
class LocalChannel : public ZOVSDKInterfaceManager {
public:
    void Login() override;
    void Logout() override;
    void submitExtraData(const ZOVUserExtraData& data) override;

    bool getIntersFlag() override { return true; }
    bool getVideoFlag() override { return true; }
    bool getHiddenVideoFlag() override { return true; }
    bool getBigNativeFlag() override { return true; }
    bool getFloatIconFlag() override { return false; }
    bool getNativeLucencyFlag() override { return false; }
    bool isSupportExit() override { return true; }
    bool isSingleGame() override { return true; }
    bool getCustomSwitch() override { return false; }
    int requestChannelValue() override { return 0; }

    void setUserSetOnce(const std::string& /*param*/) override {}
    void setTrackUserAdd(const std::string& /*param*/) override {}
    void showProtocol() override {}
    void showUserAgreement() override {}
};

} // namespace ZovSDK
