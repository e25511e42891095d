/*
 * Picks the channel's implementation from the settings when it is first needed, and keeps it for
 * later calls.
 */
#include "sdk/ChannelForwarder.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "sdk/GameSetting.h"
#include "sdk/android/ZovSDKInterfaceAndroid.h"
#include "sdk/channels/ZovSDKInterfaceNoAd.h"
#include "sdk/minigame/MiniGameManager.h"

namespace ZovSDK {
namespace {

/// Null when the choice is the Android bridge and there is no activity.
std::unique_ptr<ZovSDKInterface> ChooseImplementation(const GameSetting& setting) {
    if (setting.IsNoAd())
        return std::make_unique<ZovSDKInterfaceNoAd>();
    if (setting.IsTiKTok())
        return std::make_unique<MiniGameManager>();

    // Every channel other than NoAd and TikTok ends up here, Ios and WeiXin included.
    const auto activity = Engine::App().GetPlatform().GetJava().CurrentActivity();
    if (activity)
        return std::make_unique<ZovSDKInterfaceAndroid>(*activity);
    Engine::Log::Error("[ZovSDK][Android] {}", activity.Error());
    return nullptr;
}

} // namespace

ZovSDKInterface& ChannelForwarder::Interface() {
    if (!m_Interface)
        m_Interface = ChooseImplementation(GameSetting::Instance());
    // The fallback is not stored in m_Interface, which is why the next call chooses again.
    // Callbacks set on the fallback do not move to the implementation that follows it.
    return m_Interface ? *m_Interface : Engine::App().Singleton<ZOVSDKInterfaceManager>();
}

} // namespace ZovSDK
