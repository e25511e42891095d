/*
 * Runs the life of one advertisement loader: choosing an id, loading, retrying and reporting. Init
 * takes the ids from MggControl's rules and starts a repeating retry; the platform's subclass does
 * the loading and answers through OnLoad, OnShow, OnClose and OnClick. Those update the loaded,
 * shown and failure state that loadAD checks, then send a report through AdCallback to the channel
 * and to analytics.
 */
#include "sdk/minigame/MggAdInterface.h"

#include "engine/base/Names.h"
#include "sdk/GameSetting.h"
#include "sdk/ZovSDKManager.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/minigame/MggControl.h"
#include "sdk/server/HttpRequest.h"
#include "sdk/wire/WireValue.h"

namespace ZovSDK {
namespace {

constexpr float kRetrySeconds = 5;
// Counted in a row: a successful load, any OnShow and a close each set the count back to 0.
constexpr int kMostFailures = 10;

/// The type that the facade listens for when it shows this kind.
int ReportType(MggAdType kind) {
    // Plain and native kinds fold into one type here, so a report's adSource is what still tells
    // them apart.
    switch (kind) {
    case MggAdType::Splash:
    case MggAdType::NativeSplash: return AdParams::AD_TYPE_SPLASH;
    case MggAdType::Banner:
    case MggAdType::NativeBanner: return AdParams::AD_TYPE_BANNER;
    case MggAdType::Interst:
    case MggAdType::NativeInterst:
    case MggAdType::InterstVideo: return AdParams::AD_TYPE_INTERSTITIAL;
    case MggAdType::Reward:
    case MggAdType::HiddenVideo: return AdParams::AD_TYPE_VIDEO;
    case MggAdType::NativeBig: return AdParams::AD_TYPE_NATIVEBIG;
    case MggAdType::FloatIcon: return AdParams::AD_TYPE_FLOAT_ICON;
    case MggAdType::NativeLucency: return AdParams::AD_TYPE_NATIVE_LUCENCY;
    }
    return AdParams::AD_TYPE_UNKNOW;
}

const char* PlatformName() {
    const GameSetting& setting = GameSetting::Instance();
    if (setting.IsWeiXin())
        return "weixin";
    return setting.IsTiKTok() ? "tiktok" : "default";
}

} // namespace

void MggAdInterface::Init(MggAdType type) {
    m_AdType = type;
    // The ids must be in place before loadAD, which picks from them at once.
    m_Ids = MggControl::Instance().Rules().IdsOf(type);
    loadAD(type);
    m_Retry.Stop(); // Every new configuration starts the loader again.
    // The routine holds this, which is why the destructor stops it. It runs on after a load
    // succeeds; loadAD then simply returns until the advertisement is closed.
    m_Retry =
        HttpRequest::Instance().setDelayTime(kRetrySeconds, HttpRequest::kForever, [this, type] { loadAD(type); });
}

void MggAdInterface::loadAD(MggAdType type) {
    if (m_IsLoad || m_FailNum >= kMostFailures)
        return;
    // The two videos share their ids, so the hidden one keeps a step ahead.
    const std::size_t turn = m_NextNum++ + (type == MggAdType::HiddenVideo ? 1 : 0);
    if (m_Ids.empty())
        return;
    // With ids a, b and c, the reward video tries a, b, c and the hidden one b, c, a. With a
    // single id both use the same one.
    m_AdId = m_Ids[turn % m_Ids.size()];
    load(m_AdId);
}

void MggAdInterface::OnLoad(bool loads, const std::string& msg) {
    LogState("OnLoad", loads, msg);
    m_IsLoad = loads;
    m_FailNum = loads ? 0 : m_FailNum + 1;
    AdCallback(loads ? AdParams::AD_LOAD_SUCCESS : AdParams::AD_LOAD_FAILED);
}

void MggAdInterface::OnShow(bool shown, const std::string& msg) {
    LogState("OnShow", shown, msg);
    m_IsShow = shown;
    m_FailNum = 0;
    AdCallback(shown ? AdParams::AD_SHOW_SUCCESS : AdParams::AD_SHOW_FAILED);
}

void MggAdInterface::OnClose() {
    m_FailNum = 0;
    // Must be cleared before loadAD, which does nothing while an advertisement counts as loaded.
    m_IsLoad = false;
    m_IsShow = false;
    loadAD(m_AdType);
    AdCallback(AdParams::AD_CLOSE);
}

void MggAdInterface::OnClick() {
    AdCallback(AdParams::AD_CLICK);
}

void MggAdInterface::AdCallback(int adStatus) const {
    // A native banner, for example, reports its own number "8" as adSource and AD_TYPE_BANNER as
    // adType.
    const AdParams report{.platform = PlatformName(),
                          .adCode = m_AdId,
                          .adSource = std::to_string(static_cast<int>(m_AdType)),
                          .adType = ReportType(m_AdType),
                          .adStatus = adStatus,
                          .gamedata = m_GameData};
    if (report.adType == AdParams::AD_TYPE_BANNER && adStatus == AdParams::AD_CLOSE)
        MggControl::Instance().CountBannerClose();

    // The caller is the platform's code, which must not be unwound.
    const Engine::Status raised = Attempt([&report] {
        ZovSDKManager::Instance().Interface().RaiseAdResult(report);
        AnalyticsManager::Instance().TrackAdEvent(report);
    });
    if (!raised)
        Engine::Log::Error("ZOVSDK-Mini-SDK  AdCallback:{}", raised.Error());
}

// Needs no loader, so MggControl can also use it to answer a request that it refuses.
void MggAdInterface::RewardCallBack(const std::string& code) {
    Engine::Invoke(ZovSDKManager::Instance().Interface().OnRewardVideo, code);
}

void MggAdInterface::LogState(std::string_view event, bool worked, const std::string& msg) const {
    Engine::Log::Info("ZOVSDK-Mini-AD:{}--------->{} {} {} {}", event, Engine::EnumName(m_AdType), m_AdId, worked, msg);
}

} // namespace ZovSDK
