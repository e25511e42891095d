#pragma once

#include "sdk/ZovSDKManager.h"
#include "sdk/channels/ZovSDKInterfaceNoAd.h"

namespace Testing {

/// A publisher's channel that answers as the test tells it to. A program that uses it links `sdk`.
class StandInSdk : public ZovSDK::ZovSDKInterfaceNoAd {
public:
    enum class Video {
        Rewards,     ///< It is watched to the end, inside the call.
        IsCancelled, ///< It is closed early, inside the call.
        FailsToShow,
        IsNotReady,
        Waits ///< The game stays paused until the test calls Reward, Cancel, Report or Answer.
    };
    enum class Words { Clean, Blocked, RequestFails, Waits };

    /// Takes the channel's place until the application ends. Call it once that is open.
    static StandInSdk& Install(Video video = Video::Rewards) {
        auto owned = std::make_unique<StandInSdk>();
        StandInSdk& sdk = *owned;
        sdk.video = video;
        ZovSDKManager::Instance().UseInterface(std::move(owned));
        return sdk;
    }

    Video video = Video::Rewards;
    Words words = Words::Clean;
    int videosShown = 0;
    int updateChecks = 0;
    std::vector<std::string> checkedWords;

    // The channel's side of the last video.

    void Report(int adStatus, int adType = ZovSDK::AdParams::AD_TYPE_VIDEO) {
        Engine::Invoke(OnVideoResult, ZovSDK::AdParams{.adType = adType, .adStatus = adStatus});
    }
    void Answer(const std::string& code) { Engine::Invoke(OnRewardVideo, code); }
    void Reward() { PlayThrough(kRewarded); }
    void Cancel() { PlayThrough(kNotRewarded); }

    bool getVideoFlag() override { return video != Video::IsNotReady; }
    void ShowReward(const std::string& /*data*/) override {
        ++videosShown;
        if (video == Video::Rewards)
            Reward();
        else if (video == Video::IsCancelled)
            Cancel();
        else if (video == Video::FailsToShow)
            Report(ZovSDK::AdParams::AD_SHOW_FAILED);
    }
    void getBlockedWords(const std::string& text) override {
        checkedWords.push_back(text);
        if (words != Words::Waits)
            Engine::Invoke(OnBlockedWordsResult, words != Words::RequestFails, words == Words::Blocked);
    }
    void updateApk() override { ++updateChecks; }

private:
    void PlayThrough(const std::string& code) {
        Report(ZovSDK::AdParams::AD_SHOW_SUCCESS);
        Report(ZovSDK::AdParams::AD_CLOSE);
        Answer(code);
    }
};

} // namespace Testing
