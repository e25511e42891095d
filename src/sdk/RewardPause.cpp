/*
 * Stops the game's time when a rewarded video is requested and starts it again when the video is
 * over. Besides the caller's own reset, the frame watchdog, a resumed application and a regained
 * focus can each end the pause. They all go through ResetRewardPause, which may safely be called
 * when nothing is paused.
 */
#include "sdk/RewardPause.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace ZovSDK {
namespace {

namespace Log = Engine::Log;
namespace Time = Engine::Time;

bool IsPaused() {
    return Time::Scale() <= 0;
}

} // namespace

void RewardPause::Begin() {
    m_IsRewardShowing = true;
    m_AdShowSuccess = false;
    // Real time is used because game time stands still at scale 0.
    m_PauseWatchStart = Time::RealSinceStart();
    Time::SetScale(0);
    Log::Info("[ZovSDK][AD] pause timeScale=0, requesting reward video");
}

void RewardPause::ResetRewardPause(std::string_view reason) {
    // Read before the scale is restored, or the log would show false every time.
    const bool wasPaused = IsPaused();
    m_IsRewardShowing = false;
    m_AdShowSuccess = false;
    m_PauseWatchStart.reset();
    Time::SetScale(1);
    Log::Info("[ZovSDK][AD] resume timeScale=1 by {} (wasPaused={})", reason, wasPaused);
}

void RewardPause::Watch() {
    if (!IsPaused()) {
        m_PauseWatchStart.reset();
        return;
    }
    // A pause that Begin did not start is timed from the first frame that sees it.
    if (!m_PauseWatchStart)
        m_PauseWatchStart = Time::RealSinceStart();
    const double elapsed = Time::RealSinceStart() - *m_PauseWatchStart;

    // Without a video the pause ends after 0.5 s. With one, the limit is 90 s, or 900 s once it is
    // shown. Both count from Begin, so a video shown at 20 s still has its limit at 900, not 920.
    if (!m_IsRewardShowing) {
        if (elapsed > kPauseWatchRecoverSec)
            ResetRewardPause(Engine::Format("watchdog(notShowing, {0:0.0}s)", elapsed));
    } else if (elapsed > (m_AdShowSuccess ? kAdMaxPlaySec : kAdNeverShownTimeout)) {
        Log::Error("[ZovSDK][AD] watchdog fired, elapsed={:.1f}s adShowSuccess={}", elapsed, m_AdShowSuccess);
        ResetRewardPause(Engine::Format("watchdog(showingTimeout, {0:0.0}s)", elapsed));
    }
}

void RewardPause::OnApplicationPause(bool paused) {
    Log::Info("[ZovSDK][AD] OnApplicationPause paused={} showing={} timeScale={}", paused, m_IsRewardShowing,
              Time::Scale());
    // A resume alone does not end a pause while a video is showing; that is left to the focus, the
    // watchdog or the caller.
    if (!paused && !m_IsRewardShowing && IsPaused())
        ResetRewardPause("OnApplicationPause(resumed)");
}

void RewardPause::OnApplicationFocus(bool focused) {
    Log::Info("[ZovSDK][AD] OnApplicationFocus focus={} showing={} timeScale={}", focused, m_IsRewardShowing,
              Time::Scale());
    // A video covers the game, so with the focus back it is over, whatever it has reported.
    if (focused && IsPaused())
        ResetRewardPause("OnApplicationFocus(regained)");
}

} // namespace ZovSDK
