/*
 * Decides which advertisement may show and when, for the mini-game platforms. A configuration text
 * is parsed, applied to the rules and used to start the loaders that are on; the show methods then
 * check the rules and their own counters before they turn to a loader. An interstitial takes two
 * steps: getIntersFlag draws its kind and tells whether it is ready, and showInterst later shows
 * the kind that was drawn. The platform's loaders have to be set before the first configuration
 * arrives, or there is nothing to start.
 */
#include "sdk/minigame/MggControl.h"

#include "engine/base/Log.h"
#include "engine/json/Mapper.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "sdk/ZovSDKInterface.h"
#include "sdk/server/HttpRequest.h"
#include "sdk/wire/MaskTokens.h"

#include <algorithm>
#include <limits>

namespace ZovSDK {
namespace {

namespace Log = Engine::Log;
using InterstKind = MggControl::InterstKind;

constexpr std::string_view TAG = "ZOVSDK-Mini-Mgg:";
constexpr int kMillisecondsPerSecond = 1000;

// Only the kinds listed here are ever started by Init, so a new kind must be added.
constexpr MggAdType kStartOrder[] = {MggAdType::Splash,        MggAdType::NativeSplash, MggAdType::Banner,
                                     MggAdType::NativeBanner,  MggAdType::Interst,      MggAdType::InterstVideo,
                                     MggAdType::NativeInterst, MggAdType::Reward,       MggAdType::HiddenVideo,
                                     MggAdType::NativeBig,     MggAdType::FloatIcon,    MggAdType::NativeLucency};

template <class State>
void LogState(std::string_view operation, const State& state) {
    Log::Info("{}{}--------->{}", TAG, operation, state);
}

Engine::Result<AdvertParams> ReadConfiguration(std::string_view text) {
    // A bare "null" is a valid answer and reads as a configuration with advertisements off.
    if (Engine::Trim(text) == "null")
        return AdvertParams{};
    auto params = Engine::FromJsonText<AdvertParams>(text);
    // Without this check, switching advertisements on would silently keep whatever switches were
    // there before.
    if (params && params->advertSwitch && !params->adSwitch)
        return Engine::Failure{"adSwitch: missing"};
    return params;
}

InterstKind DrawKind(const AdvertParams::AdCombineControl& ratios) {
    const std::array<std::pair<InterstKind, int>, 5> kinds{{{InterstKind::inters, ratios.intersRatio},
                                                            {InterstKind::nativeInters, ratios.nativeIntersRatio},
                                                            {InterstKind::intersVideo, ratios.intersVideoRatio},
                                                            {InterstKind::incentiveVideo, ratios.incentiveVideoRatio},
                                                            {InterstKind::splashAdvert, ratios.splashAdvertRatio}}};
    // Negative weights become 0, and the cap of a fifth of the largest int keeps the sum of five
    // from overflowing. The 5 must follow the number of kinds.
    const auto bounded = [](int weight) { return std::clamp(weight, 0, std::numeric_limits<int>::max() / 5); };
    int sum = 0;
    for (const auto& [kind, weight] : kinds)
        sum += bounded(weight);

    // The draw walks along the weights until it drops below 0. With weights 50, 30, 20, 0, 0 and a
    // draw of 65, the first leaves 15 and the second -15, so nativeInters is taken. A weight of 0
    // can never be the one that crosses, and if all are 0 the result is inters.
    int draw = Engine::Random::Range(0, sum);
    for (const auto& [kind, weight] : kinds) {
        draw -= bounded(weight);
        if (draw < 0)
            return kind;
    }
    return InterstKind::inters;
}

/// An interval of 0 takes every request.
bool IsTurn(int request, int interval) {
    // The check for 0 also guards the division. Requests count from 0, so an interval of 3 takes
    // 0, 3, 6 and so on.
    return interval == 0 || request % interval == 0;
}

bool HasRested(std::int64_t lastTime, int seconds) {
    // A lastTime of 0 means that nothing has been let through yet. The product is made in 64 bits,
    // since 3000000 seconds already give more milliseconds than a 32-bit int holds.
    return lastTime == 0 || MggControl::getTimeLong() - lastTime > std::int64_t{seconds} * kMillisecondsPerSecond;
}

/// A limit of 0 is none.
bool IsBelow(int count, int limit) {
    return limit == 0 || count < limit;
}

} // namespace

MggControl& MggControl::Instance() {
    return Engine::App().Singleton<MggControl>();
}

std::int64_t MggControl::getTimeLong() {
    return Engine::Time::UtcMilliseconds();
}

void MggControl::setMggManageAdInterface(std::shared_ptr<MggManageAdInterface> mggManage) {
    m_MggManageAd = std::move(mggManage);
    Log::Info("{}setMggManageAdInterface-----------", TAG);
}

void MggControl::analysisMggControlData(const std::string& jsonstr) {
    if (jsonstr.empty())
        return;
    Log::Info("{}MggControl{}", TAG, MaskTokens(jsonstr));
    const Engine::Result<AdvertParams> params = ReadConfiguration(jsonstr);
    if (!params) {
        Log::Error("{}Exception-analysisMggControlData:{}", TAG, params.Error());
        return;
    }
    // Reached only by a configuration that could be read; after a failure, both this copy and the
    // rules stay as they were.
    m_AdvertParams = *params;
    if (!params->advertSwitch) {
        Log::Info("{}Adall--------No", TAG);
        return;
    }
    // The rules come first, because each loader fetches its ids from them during Init.
    m_Rules.Apply(*params);
    Init();
}

void MggControl::Init() {
    LogState("InitAD", m_Rules.isAdSwitch);
    for (const MggAdType kind : kStartOrder) {
        // The platform is asked for a loader only if the kind is on, and may answer null for one
        // that it does not have.
        if (MggAdInterface* loader = m_Rules.IsOn(kind) ? Loader(kind) : nullptr)
            loader->Init(kind);
    }
}

void MggControl::showBnner(const std::string& msg, const std::string& data) {
    const int limit = m_Rules.banner.maxCloseNum;
    // With a limit of 3, banners show while 0, 1 or 2 closes have been counted.
    if (IsBelow(m_BannerCloseNum, limit))
        Show(BannerLoader(__func__), data, msg);
    else
        LogState(__func__, fmt::format("End:{}=={}", m_BannerCloseNum, limit));
}

void MggControl::hideBnner() {
    // Whatever showBnner can show must stay within reach of this.
    const int limit = m_Rules.banner.maxCloseNum;
    // Looser by one than the check in showBnner: with a limit of 3, a count of 3 stops new banners
    // but still lets one be hidden, and 4 is the first that does not.
    if (limit != 0 && m_BannerCloseNum > limit) {
        LogState(__func__, fmt::format("End:{}=={}", m_BannerCloseNum, limit));
    } else if (MggAdInterface* loader = BannerLoader(__func__)) {
        CountBannerClose();
        loader->hide();
    }
}

InterstKind MggControl::getInterstControl() const {
    const bool isDrawn = m_Rules.weights.enableSwitch;
    const InterstKind kind = isDrawn ? DrawKind(m_Rules.weights) : InterstKind::inters;
    LogState(__func__, fmt::format("{} {}", isDrawn, Engine::EnumName(kind)));
    return kind;
}

bool MggControl::getIntersFlag() {
    // Every call draws anew and replaces the earlier kind, so call this once for each
    // interstitial, before showInterst.
    m_InterstFalg = getInterstControl();
    switch (m_InterstFalg) {
    case InterstKind::inters: return IsReady(__func__, MggAdType::Interst);
    case InterstKind::nativeInters: return IsReady(__func__, MggAdType::NativeInterst);
    case InterstKind::intersVideo: return IsReady(__func__, MggAdType::InterstVideo);
    case InterstKind::incentiveVideo: return IsReady(__func__, MggAdType::HiddenVideo);
    // No loader is asked for this kind, so it is reported as ready.
    case InterstKind::splashAdvert: break;
    }
    LogState(__func__, true);
    return true;
}

void MggControl::showInterst(const std::string& data) {
    LogState(__func__, Engine::EnumName(m_InterstFalg));
    // Refused requests count too; otherwise startNum could never be reached.
    const int request = m_InStartNum++;
    const AdvertParams::AdIntersControl& ration = m_Rules.interstitial;
    if (request < ration.startNum || !IsTurn(request, ration.intervalNum) ||
        !HasRested(m_InLastTime, ration.intervalTime))
        return;

    LogState(__func__, "Success:" + Engine::EnumName(m_InterstFalg));
    // The rest period runs from the moment a request is accepted, not from when the advertisement
    // appears after its delay.
    m_InLastTime = getTimeLong();
    const AdvertParams::AdCombineDelayed& delay = m_Rules.delay;
    if (delay.delayedSwitch && delay.ejectionEndTime != 0 && IsTurn(request, delay.ejectionInterval)) {
        const int milliseconds = Engine::Random::Range(delay.ejectionTime, delay.ejectionEndTime);
        // The cast comes before the division to keep the fraction: a draw of 800 gives 0.8
        // seconds, not 0.
        m_DelayedTime = static_cast<float>(milliseconds) / kMillisecondsPerSecond;
    }
    // The data is captured by copy because the caller's text may be gone when the delay ends. The
    // kind is not captured; it is read from m_InterstFalg at that time.
    HttpRequest::Instance().setDelayTime(m_DelayedTime, 1, [this, data] { ShowDrawnInterst(data); });
}

void MggControl::ShowDrawnInterst(const std::string& data) {
    switch (m_InterstFalg) {
    case InterstKind::inters: Show(Loader(MggAdType::Interst), data); break;
    case InterstKind::nativeInters: showNativeInters(data); break;
    case InterstKind::intersVideo: showIntersVideo(data); break;
    // Goes straight to the loader, so the request count, limit and rest period of showHiddenVideo
    // do not apply to it.
    case InterstKind::incentiveVideo: Show(Loader(MggAdType::HiddenVideo), data); break;
    case InterstKind::splashAdvert: break;
    }
}

void MggControl::showHiddenVideo(const std::string& data) {
    const AdvertParams::AdIncentiveVideoControl& ration = m_Rules.hiddenVideo;
    LogState(__func__, ration.enableSwitch);
    const int request = m_VdStartNum++;
    MggAdInterface* loader = Loader(MggAdType::HiddenVideo);
    if (!loader)
        return;
    if (!m_Rules.IsOn(MggAdType::HiddenVideo) || request < ration.startNum || !IsBelow(m_VdCount, ration.limitNum) ||
        !HasRested(m_VdLastTime, ration.intervalTime)) {
        // A refused request still gets an answer, so the game is not left waiting for a reward.
        MggAdInterface::RewardCallBack(ZovSDKInterface::kNotRewarded);
        return;
    }
    LogState(__func__, "Success:");
    ++m_VdCount;
    m_VdLastTime = getTimeLong();
    Show(loader, data);
}

MggAdInterface* MggControl::Loader(MggAdType kind) const {
    // Null if no platform has been set or if it lacks the kind, so callers must check.
    return m_MggManageAd ? m_MggManageAd->MggAd(kind) : nullptr;
}

MggAdInterface* MggControl::IfOn(std::string_view operation, MggAdType kind) const {
    LogState(operation, m_Rules.IsOn(kind));
    return m_Rules.IsOn(kind) ? Loader(kind) : nullptr;
}

MggAdInterface* MggControl::BannerLoader(std::string_view operation) const {
    // The native banner is used only if it is both preferred and on. Otherwise the plain one is
    // chosen, and IfOn still gives null if that is off. Showing and hiding both choose through
    // here, so they reach the same loader while the rules stay unchanged.
    const bool isNative = m_Rules.banner.priority == "nativeBanner" && m_Rules.IsOn(MggAdType::NativeBanner);
    return IfOn(operation, isNative ? MggAdType::NativeBanner : MggAdType::Banner);
}

bool MggControl::IsReady(std::string_view operation, MggAdType kind) const {
    const MggAdInterface* loader = Loader(kind);
    const bool isReady = loader && loader->isLoad();
    LogState(operation, isReady);
    return isReady;
}

void MggControl::Hide(MggAdInterface* loader) {
    // Accepts null, so the result of a loader lookup can be passed in directly.
    if (loader)
        loader->hide();
}

} // namespace ZovSDK
