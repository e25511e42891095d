/*
 * Turns the publisher SDK's separate callbacks into a single state for the caller, and cancels by
 * timer when no answer comes. The two Execute methods report the end of an advertisement: they
 * signal that loading is over, hand over the stored callback and schedule the next load.
 */
#include "services/ads/AppLovinManager.h"

#include "sdk/ZovSDKManager.h"

namespace Quillmoth {
namespace {

constexpr float kReloadDelaySeconds = 1;

} // namespace

void AppLovinManager::ShowRewardedVideo(const RewardCallback& rewardCallback, const Action& /*loadCallback*/) {
    if (m_IsAdsIgnore) {
        Invoke(rewardCallback, kSTATE::Rewarded);
        return;
    }

    // Shared by the reward, the cancellation and the timer. After a reward, the timer's cancel
    // finds true and does nothing; after a cancel, a second cancel is dropped in the same way.
    const auto isAnswered = std::make_shared<bool>(false);
    const Action reward = Guarded([this, rewardCallback, isAnswered] {
        *isAnswered = true;
        m_RewardedVideoCallback = rewardCallback;
        Invoke(rewardCallback, kSTATE::Rewarded);
    });
    const Action cancel = [rewardCallback, isAnswered] {
        if (!std::exchange(*isAnswered, true))
            Invoke(rewardCallback, kSTATE::Cancel);
    };
    ZovSDKManager::Instance().ShowReward(reward, cancel, {.onAdShowFailed = cancel});

    // Game time stands still during the video, so this wait begins when the pause ends, whatever ends it.
    if (!*isAnswered)
        CallAfter(kAnswerGraceSeconds, cancel);
}

void AppLovinManager::ExecuteInterstitialEvent() {
    OnConnect.Raise(false);
    // The member is emptied before the callback runs, so the callback runs once and may cause a
    // new one to be stored.
    Invoke(std::exchange(m_InterstitialCloseCallback, {}));
    CallAfter(kReloadDelaySeconds, [this] { LoadInterstitial(); });
}

void AppLovinManager::ExecuteRewardedVideoEvent(kSTATE state) {
    OnConnect.Raise(false);
    Invoke(std::exchange(m_RewardedVideoCallback, {}), state);
    CallAfter(kReloadDelaySeconds, [this] { LoadRewardedAd(); });
}

} // namespace Quillmoth
