// The server client's attribution: which link brought this player.

#include "sdk/server/ZovSDKMiniManager.h"

#include "sdk/server/MiniSDKConfig.h"
#include "sdk/server/ServerReply.h"
#include "sdk/server/ZovSDKMD5.h"

namespace ZovSDK {
namespace {

constexpr const char* kOsType = "3";
/// The tracking channel id begins with the game's id on that server.
constexpr std::size_t kGameAppIdLength = 4;

void LogMissingSettings(const std::string& step) {
    LogServer(Engine::Log::Level::Warning, "sdkConfig is null , can not do " + step);
}

} // namespace

void ZovSDKMiniManager::ascribeTrackLink() {
    const MiniTtrackConfig& track = MiniTtrackConfig::Instance();
    if (track.trackParams.empty() || track.trackOpenId.empty()) {
        LogMissingSettings("ascribeTrackLink");
        return;
    }
    const auto onReply = [this, log = ServerReply::Handle("ascribeTrackLink")](const Engine::WebResponse& response) {
        log(response);
        ascribeTrackActive();
    };
    HttpRequest::Instance().HttpRequestPost(Urls().trackLinkApi + Engine::EscapeUrl(track.trackChannelId),
                                            {{"trackParams", track.trackParams}, {"openId", track.trackOpenId}},
                                            onReply);
}

void ZovSDKMiniManager::ascribeTrackActive() {
    MiniTtrackConfig& track = MiniTtrackConfig::Instance();
    if (track.trackChannelId.empty() || track.trackAppKey.empty()) {
        LogMissingSettings("ascribeTrackActive");
        return;
    }
    const Engine::WebFields form{
        {"trackChannelId", track.trackChannelId},
        {"gameAppId", track.trackChannelId.substr(0, kGameAppIdLength)},
        {"osType", kOsType},
        {"sign", ZovSDKMD5::EncryptMD5_32(track.trackChannelId + kOsType + track.trackAppKey)}};
    const auto onReply = [this, &track](const ServerReply& reply) {
        if (!reply.IsOk())
            return;
        const WireValue data = reply.Data();
        track.deviceSource = data["deviceSource"].TextOrEmpty();
        track.trackDeviceId = data["trackDeviceId"].TextOrEmpty();
        track.trackToken = data["trackToken"].TextOrEmpty();
        reportUserAscribeTrack();
    };
    Post("ascribeTrackActive", Urls().trackActivateMultiApi, form, onReply);
}

void ZovSDKMiniManager::reportUserAscribeTrack() {
    const MiniSDKConfig& config = MiniSDKConfig::Instance();
    const MiniTtrackConfig& track = MiniTtrackConfig::Instance();
    if (config.channelId == 0 || track.trackAppKey.empty()) {
        LogMissingSettings("login report");
        return;
    }
    const Engine::WebFields form{{"channelId", std::to_string(config.channelId)},
                                 {"deviceSource", track.deviceSource},
                                 {"trackChannelId", track.trackChannelId},
                                 {"trackDeviceId", track.trackDeviceId},
                                 {"userId", config.userId}};
    Post("reportUserAscribeTrack", Urls().reportUser, form);
}

} // namespace ZovSDK
