#include "sdk/ChannelForwarder.h"

#include "sdk/GameSetting.h"
#include "sdk/channels/ZovSDKInterfaceNoAd.h"

namespace ZovSDK {
namespace {

std::unique_ptr<ZovSDKInterface> ChooseImplementation(const GameSetting& setting) {
    if (setting.IsNoAd())
        return std::make_unique<ZovSDKInterfaceNoAd>();
    return std::make_unique<ZOVSDKInterfaceManager>();
}

} // namespace

ZovSDKInterface& ChannelForwarder::Interface() {
    if (!m_Interface)
        m_Interface = ChooseImplementation(GameSetting::Instance());
    return *m_Interface;
}

} // namespace ZovSDK
