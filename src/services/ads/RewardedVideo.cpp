/*
 * Folds the states of the advertising front into two outcomes: Rewarded runs onWatched, and any
 * other state runs onMissed.
 */
#include "services/ads/RewardedVideo.h"

#include "framework/Shortcuts.h"
#include "player/NetworkManager.h"
#include "services/ads/AppLovinManager.h"

namespace {

constexpr int kTextNoVideo = 600188;

} // namespace

void WatchRewardedVideo(Action onWatched, Action onMissed) {
    // The lambda owns both actions, since the answer can come long after this function has
    // returned.
    const auto onAnswer = [onWatched = std::move(onWatched),
                           onMissed = std::move(onMissed)](AppLovinManager::kSTATE state) {
        if (state == AppLovinManager::kSTATE::NotLoaded)
            ShowToast(kTextNoVideo);
        Invoke(state == AppLovinManager::kSTATE::Rewarded ? onWatched : onMissed);
    };
    AppLovinManager::Instance().ShowRewardedVideo(onAnswer, [] { NetworkManager::Instance().ReqAdViewRvCount(); });
}
