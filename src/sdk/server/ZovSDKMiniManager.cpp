// The server client's login, and the download that follows it.

#include "sdk/server/ZovSDKMiniManager.h"

#include "engine/storage/KeyValueStore.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/minigame/MggControl.h"
#include "sdk/server/MiniSDKConfig.h"
#include "sdk/server/ServerReply.h"

namespace ZovSDK {
namespace {

constexpr int kSellsOnly = 2;
constexpr int kSellsAndAdvertises = 3;

void KeepAccount(const WireValue& data) {
    MiniSDKConfig config = MiniSDKConfig::Instance(); // A copy, so that half an account is never kept.
    config.token = data["token"].Text();
    config.userId = data["userId"].Text();
    config.nickName = data["nickName"].TextOrEmpty();
    config.openId = data["channelUserId"].TextOrEmpty();
    MiniTtrackConfig::Instance().trackOpenId = config.openId;
    MiniSDKConfig::Instance() = std::move(config);
}

} // namespace

ZovSDKMiniManager& ZovSDKMiniManager::Instance() {
    return Engine::App().Singleton<ZovSDKMiniManager>();
}

void ZovSDKMiniManager::login(const std::string& json) {
    const MiniSDKConfig& config = MiniSDKConfig::Instance();
    const Engine::WebFields form{{"channelId", std::to_string(config.channelId)},
                                 {"extension", json},
                                 {"gameVersion", config.gameVersion},
                                 {"sdkVersionCode", config.sdkVersionCode}};
    const auto onReply = [this](const ServerReply& reply) {
        ZovSDKManager& sdk = ZovSDKManager::Instance();
        if (!reply.IsOk()) {
            sdk.IsLogin = false;
            Engine::Invoke(sdk.Interface().OnLoginFail);
            return;
        }
        KeepAccount(reply.Data());
        sdk.IsLogin = true;
        Engine::Invoke(sdk.Interface().OnLoginSuccess, "");
        AnalyticsManager::Instance().Login(reply.Data().Text());
        FollowLogin();
    };
    Post("login", Urls().loginApi, form, onReply);
}

void ZovSDKMiniManager::FollowLogin() {
    const MiniSDKConfig& config = MiniSDKConfig::Instance();
    if (config.gameType != kSellsOnly)
        getAdConfigToApp();
    if (!config.onlineGame && (config.gameType == kSellsOnly || config.gameType == kSellsAndAdvertises))
        checkFailOrder();

    const MiniTtrackConfig& track = MiniTtrackConfig::Instance();
    if (!track.trackSwitch)
        return;
    if (track.trackParams.empty())
        ascribeTrackActive();
    else
        ascribeTrackLink();
}

void ZovSDKMiniManager::getAdConfigToApp() {
    const auto onReply = [](const ServerReply& reply) {
        Engine::KeyValueStore& store = Engine::App().Store();
        if (reply.IsOk()) {
            store.SetString(AdKey, reply.Data().Text());
            store.Flush();
        }
        MggControl::Instance().analysisMggControlData(store.GetString(AdKey));
    };
    const MiniSDKConfig& config = MiniSDKConfig::Instance();
    std::string url = fmt::format("{}?channelId={}&gameVersion={}", Urls().adConfig, config.channelId,
                                  Engine::EscapeUrl(config.gameVersion));
    HttpRequest::Instance().HttpRequestGet(std::move(url), ServerReply::Handle("getAdConfigToApp", onReply));
}

} // namespace ZovSDK
