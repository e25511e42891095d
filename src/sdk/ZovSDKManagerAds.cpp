// The facade's advertisements.

#include "sdk/ZovSDKManager.h"

#include "engine/runtime/Time.h"
#include "framework/core/GameManager.h"
#include "framework/storage/PreferenceManager.h"
#include "player/DataManager.h"
#include "sdk/panels/ToastMgr.h"

namespace ZovSDK {
namespace {

// Only four statuses have a callback here. Any other, such as AD_LOAD_FAILED, is dropped unless
// StatusHandler has first turned it into AD_SHOW_FAILED.
void PassOnStatus(int adStatus, const AdCallbacks& callbacks) {
    switch (adStatus) {
    case AdParams::AD_SHOW_SUCCESS: Invoke(callbacks.onAdShowSuccess); break;
    case AdParams::AD_SHOW_FAILED: Invoke(callbacks.onAdShowFailed); break;
    case AdParams::AD_CLICK: Invoke(callbacks.onAdClicked); break;
    case AdParams::AD_CLOSE: Invoke(callbacks.OnAdClosed); break;
    default: break;
    }
}

// The handler keeps its own copy of the callbacks, because the reports may come long after the
// Show call that received them has returned.
AdResult StatusHandler(int adType, const AdCallbacks& callbacks) {
    // These two are shown without asking whether one is ready, so a failed load is their failure to show.
    const bool loadsOnShow = adType == AdParams::AD_TYPE_SPLASH || adType == AdParams::AD_TYPE_BANNER;
    return [adType, callbacks, loadsOnShow](const AdParams& report) {
        // Checked again in the handler, so a report of another type is ignored even if the channel
        // raises it on this callback.
        if (report.adType != adType)
            return;
        // A splash that reports AD_LOAD_FAILED thus raises onAdShowFailed, while an interstitial
        // with the same status raises nothing.
        const bool failedToLoad = loadsOnShow && report.adStatus == AdParams::AD_LOAD_FAILED;
        PassOnStatus(failedToLoad ? AdParams::AD_SHOW_FAILED : report.adStatus, callbacks);
    };
}

/// Hears the answers to one request. Some channels repeat theirs, so whatever follows the reward is dropped.
TextCallback AnswerHandler(const Action& success, const Action& fail) {
    // The flag sits behind a shared pointer so that copies of the handler agree on whether the
    // reward was paid. A plain captured bool would be separate in each copy and could not be
    // written from this lambda.
    return [success, fail, isPaid = std::make_shared<bool>(false)](const std::string& code) {
        if (*isPaid)
            return;
        *isPaid = code == ZovSDKInterface::kRewarded;
        // The flag is already set when success runs, so a repeat raised from inside success is
        // dropped too. A refusal closes nothing: kNotRewarded and then kRewarded runs fail and
        // then success, whereas the reverse order runs success alone. Other codes run neither.
        if (*isPaid)
            Invoke(success);
        else if (code == ZovSDKInterface::kNotRewarded)
            Invoke(fail);
    };
}

// The count is raised before the shop is told to refresh, so a refresh that reads it finds the new
// value.
void CountReward() {
    PreferenceManager::Increment(ZovSDKManager::kPlayRewardCountKey);
    PreferenceManager::Flush();
    GameManager::Instance().Notify<UIShop>(ShopNotify::RefreshProduct);
}

// The caller hears of one refusal twice, through onAdShowFailed and then, after the toast, through
// fail. Code that hands in both must expect both.
void RefuseVideo(const Action& fail, const AdCallbacks& callbacks) {
    Invoke(callbacks.onAdShowFailed);
    ToastMgr::Instance().Show("暂时没有广告！");
    Invoke(fail);
}

// Moves the data out and leaves the field empty, which is what ties the data to a single
// advertisement.
std::string Take(std::string& data) {
    return std::exchange(data, {});
}

} // namespace

void ZovSDKManager::ShowReward(const Action& success, const Action& fail, const AdCallbacks& callbacks) {
    // Returns before a callback is installed or the pause begins, so this reward is not counted,
    // and any stored data stays for a later video.
    if (DataManager::Instance().IsRemoveAd()) {
        Invoke(success);
        return;
    }

    // The count follows success, so code inside success still reads the number without this
    // reward.
    const Action pay = [success] {
        Invoke(success);
        CountReward();
    };
    // Both callbacks are installed before the video is requested, since the channel may answer
    // during the call itself.
    Interface().OnVideoResult =
        Guarded([this, callbacks](const AdParams& report) { OnRewardStatus(report, callbacks); });
    Interface().OnRewardVideo =
        Guarded([this, answer = AnswerHandler(pay, fail)](const std::string& code) { OnRewardAnswer(code, answer); });

    if (!IsVideoFlag()) {
        Log::Info("[ZovSDK][AD] reward video not ready (IsVideoFlag=false)");
        RefuseVideo(fail, callbacks);
        return;
    }
    // The pause must begin before the request. If the channel answered at once and the order were
    // reversed, the reset would come first and the pause would then begin with nothing left to end
    // it.
    m_Pause.Begin();
    Interface().ShowReward(Take(m_RewardData));
}

void ZovSDKManager::OnRewardStatus(const AdParams& report, const AdCallbacks& callbacks) {
    const std::string type = AdTypeName(report.adType);
    const std::string status = AdStatusName(report.adStatus);
    Log::Info("[ZovSDK][AD] OnVideoResult type={} status={} err={} showing={} timeScale={}", type, status, report.error,
              m_Pause.IsRewardShowing(), Time::Scale());

    // Stands before the type check, so a failure or a close of whichever type arrives on this
    // callback ends the pause. The caller's callbacks and NoteShown are for video reports only.
    if (report.adStatus == AdParams::AD_SHOW_FAILED || report.adStatus == AdParams::AD_CLOSE)
        m_Pause.ResetRewardPause(Format("OnVideoResult({0}/{1})", type, status));
    if (report.adType != AdParams::AD_TYPE_VIDEO)
        return;
    if (report.adStatus == AdParams::AD_SHOW_SUCCESS)
        m_Pause.NoteShown();
    PassOnStatus(report.adStatus, callbacks);
}

void ZovSDKManager::OnRewardAnswer(const std::string& code, const TextCallback& answer) {
    Log::Info("[ZovSDK][AD] OnRewardVideo code={} showing={} timeScale={}", code, m_Pause.IsRewardShowing(),
              Time::Scale());
    // The answer is handed on before the reset, so success or fail runs while the reward's pause
    // is still in place. Nothing here asks whether the pause is on, so an answer that comes after
    // the close is still paid.
    answer(code);
    m_Pause.ResetRewardPause(Format("OnRewardVideo(code={0})", code));
}

void ZovSDKManager::ShowHidenVideo(const Action& success, const Action& fail, const AdCallbacks& callbacks) {
    // The hidden video uses the same two channel callbacks as ShowReward, so each of the two
    // methods replaces what the other installed.
    Interface().OnVideoResult = StatusHandler(AdParams::AD_TYPE_VIDEO, callbacks);
    Interface().OnRewardVideo = AnswerHandler(success, fail);
    // The data is taken only on the branch that shows, so a refused request leaves it for the next
    // one.
    if (IsHiddenVideoFlag())
        Interface().ShowHiddenVideo(Take(m_HidenVideoData));
    else
        RefuseVideo(fail, callbacks);
}

void ZovSDKManager::ShowSplash(const AdCallbacks& callbacks) {
    // No readiness is asked here. StatusHandler reports a failed load as a failure to show, so the
    // caller still learns of it.
    Interface().OnSplashResult = StatusHandler(AdParams::AD_TYPE_SPLASH, callbacks);
    Interface().ShowSplash(Take(m_SplashData));
}

void ZovSDKManager::ShowBanner(const std::string& position, const AdCallbacks& callbacks) {
    Interface().OnBannerResult = StatusHandler(AdParams::AD_TYPE_BANNER, callbacks);
    Interface().ShowBanner(position, Take(m_BannerData));
}

void ZovSDKManager::ShowInters(const AdCallbacks& callbacks) {
    Interface().OnIntersResult = StatusHandler(AdParams::AD_TYPE_INTERSTITIAL, callbacks);
    // Unlike a video, an interstitial that is not ready is refused without a toast: onAdShowFailed
    // is the only sign.
    if (IsInterFlag())
        Interface().ShowInters(Take(m_IntersData));
    else
        Invoke(callbacks.onAdShowFailed);
}

void ZovSDKManager::ShowBigNative(const AdCallbacks& callbacks) {
    Interface().OnNativeResult = StatusHandler(AdParams::AD_TYPE_NATIVEBIG, callbacks);
    // The handler above is already in place when this is asked, and it stays installed after a
    // refusal.
    if (IsBigNativeFlag())
        Interface().showBigNative(Take(m_BigNativeData));
    else
        Invoke(callbacks.onAdShowFailed);
}

void ZovSDKManager::ShowFloatIcon(float x, float y, const AdCallbacks& callbacks) {
    Interface().OnFloatIconResult = StatusHandler(AdParams::AD_TYPE_FLOAT_ICON, callbacks);
    if (getFloatIconFlag())
        Interface().ShowFloatIcon(x, y, Take(m_FloatIconData));
    else
        Invoke(callbacks.onAdShowFailed);
}

void ZovSDKManager::ShowNativeLucency(float x, float y, const AdCallbacks& callbacks) {
    Interface().OnNativeLucencyResult = StatusHandler(AdParams::AD_TYPE_NATIVE_LUCENCY, callbacks);
    if (getNativeLucencyFlag())
        Interface().ShowNativeLucency(x, y, Take(m_NativeLucencyData));
    else
        Invoke(callbacks.onAdShowFailed);
}

// The forms that bring data.

void ZovSDKManager::ShowReward(std::string data, const Action& success, const Action& fail,
                               const AdCallbacks& callbacks) {
    // Stored first, because the other form takes it from the field. It replaces data left over
    // from an earlier request that was not shown.
    m_RewardData = std::move(data);
    ShowReward(success, fail, callbacks);
}

void ZovSDKManager::ShowHidenVideo(std::string data, const Action& success, const Action& fail,
                                   const AdCallbacks& callbacks) {
    m_HidenVideoData = std::move(data);
    ShowHidenVideo(success, fail, callbacks);
}

void ZovSDKManager::ShowSplash(std::string data, const AdCallbacks& callbacks) {
    m_SplashData = std::move(data);
    ShowSplash(callbacks);
}

void ZovSDKManager::ShowBanners(const std::string& position, std::string data, const AdCallbacks& callbacks) {
    // The banner is requested without a readiness check, so this data is used up at once, even if
    // the banner then fails to load.
    m_BannerData = std::move(data);
    ShowBanner(position, callbacks);
}

void ZovSDKManager::ShowInters(std::string data, const AdCallbacks& callbacks) {
    m_IntersData = std::move(data);
    ShowInters(callbacks);
}

void ZovSDKManager::ShowBigNative(std::string data, const AdCallbacks& callbacks) {
    m_BigNativeData = std::move(data);
    ShowBigNative(callbacks);
}

void ZovSDKManager::ShowFloatIcon(float x, float y, std::string data, const AdCallbacks& callbacks) {
    m_FloatIconData = std::move(data);
    ShowFloatIcon(x, y, callbacks);
}

void ZovSDKManager::ShowNativeLucency(float x, float y, std::string data, const AdCallbacks& callbacks) {
    // The position is passed straight on and not stored, so after a refusal only the data is left
    // for the next call.
    m_NativeLucencyData = std::move(data);
    ShowNativeLucency(x, y, callbacks);
}

} // namespace ZovSDK
