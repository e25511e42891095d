/*
 * Connects the common channel interface to the class of the mini-game platform that the build runs
 * on. The constructor looks up the configured channel in a constant table, writes the channel id
 * into the shared MiniSDKConfig where the table has a number, creates the platform's object, joins
 * its payment callback to the manager's own and starts the analytics. The few questions answered
 * here read shared state, MiniSDKConfig or MggControl, at the time of the call, so they follow
 * later changes.
 */
#include "sdk/minigame/MiniGameManager.h"

#include "sdk/GameSetting.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/base/NamedClasses.h"
#include "sdk/channels/ZovSDKInterfaceDefault.h"
#include "sdk/minigame/MggControl.h"
#include "sdk/server/MiniSDKConfig.h"

#include <algorithm>

namespace ZovSDK {
namespace {

using ChannelType = GameSetting::ChannelType;

struct MiniPlatform {
    ChannelType channel{};
    std::string_view className;
    /// 0 where the platform's class sets the channel id itself.
    int number = 0;
};

// Honor has a number but no class name, so it gets its channel id and runs on the default
// implementation.
constexpr MiniPlatform kPlatforms[] = {
    {ChannelType::WeiXin, "WXInterfaceMini"},           {ChannelType::TiKTok, "TiTokInterfaceMini"},
    {ChannelType::KuaiShou, "KuaishouInterfaceMini"},   {ChannelType::HuaWei, "ZovSDK.HuaWeiInterfaceMini", 2048},
    {ChannelType::Oppo, "OppoInterfaceMini", 2047},     {ChannelType::ViVo, "VivoInterfaceMini", 2049},
    {ChannelType::XiaoMi, "XiaoMiInterfaceMini", 2050}, {ChannelType::Honor, "", 2068}};

MiniPlatform PlatformOf(ChannelType channel) {
    const MiniPlatform* found = std::ranges::find(kPlatforms, channel, &MiniPlatform::channel);
    // A channel that is not in the table gives an empty class name and the number 0, which leads
    // to the default implementation and an unchanged channel id.
    return found == std::end(kPlatforms) ? MiniPlatform{} : *found;
}

// An empty name skips the registry and so logs nothing. A name that the registry cannot create is
// logged as a warning before the default is used.
std::unique_ptr<ZovSDKInterface> CreateImplementation(std::string_view className) {
    if (!className.empty()) {
        auto created = NamedClasses<ZovSDKInterface>::Instance().Create(className);
        if (created)
            return std::move(*created);
        Engine::Log::Warning("[ZovSDK] {}; the default implementation takes its place", created.Error());
    }
    return std::make_unique<ZovSDKInterfaceDefault>();
}

} // namespace

MiniGameManager::MiniGameManager() {
    const MiniPlatform platform = PlatformOf(GameSetting::Instance().appChannelType);
    // This comes before the platform's object is created, so that its constructor finds the
    // channel id in place and may still replace it.
    if (platform.number != 0)
        setZovMiniChannel(platform.number);
    m_Interface = CreateImplementation(platform.className);
    // checkPayParams answers on the object that it is called on, where nobody else listens.
    m_Interface->OnPayResult = [this](int code, const std::string& productId, const std::string& orderId) {
        // The manager's OnPayResult is read when a result arrives, so a game may set or change it
        // after this constructor.
        Engine::Invoke(OnPayResult, code, productId, orderId);
    };
    Engine::Log::Info("MiniGameManager.........{}", ZovSDKManager::ZovSdkMiniVersion);
    AnalyticsManager::Instance().Init();
}

void MiniGameManager::setZovMiniChannel(int platformNumber) {
    MiniSDKConfig& config = MiniSDKConfig::Instance();
    // With gameId 0 the id is the platform's number alone, such as 2047 for Oppo. Each step of
    // gameId moves it up by kChannelsPerGame.
    config.channelId = platformNumber + config.gameId * MiniSDKConfig::kChannelsPerGame;
}

int MiniGameManager::requestChannelValue() {
    return MiniSDKConfig::Instance().channelId;
}

bool MiniGameManager::isSingleGame() {
    return !MiniSDKConfig::Instance().onlineGame;
}

bool MiniGameManager::getCustomSwitch() {
    return MggControl::Instance().customSwitch();
}

std::int64_t MiniGameManager::getNewTime() {
    return MggControl::getTimeLong();
}

} // namespace ZovSDK
