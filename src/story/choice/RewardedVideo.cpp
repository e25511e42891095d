/*
 * Shows a rewarded video and turns the ad service's answer into one of three outcomes: the
 * caller's action after a reward, a toast when no video is loaded, and nothing at all for other
 * states.
 */
#include "story/choice/RewardedVideo.h"

#include "framework/Shortcuts.h"
#include "player/NetworkManager.h"
#include "services/ads/AppLovinManager.h"

namespace {

constexpr int kTextNoVideo = 600188;

} // namespace

void WatchRewardedVideo(Action onWatched) {
    const auto onAnswer = [onWatched = std::move(onWatched)](AppLovinManager::kSTATE state) {
        if (state == AppLovinManager::kSTATE::Rewarded)
            onWatched();
        else if (state == AppLovinManager::kSTATE::NotLoaded)
            ShowToast(kTextNoVideo);
    };
    AppLovinManager::Instance().ShowRewardedVideo(onAnswer, [] { NetworkManager::Instance().ReqAdViewRvCount(); });
}
