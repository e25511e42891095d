#pragma once

#include <optional>
#include <string_view>

namespace ZovSDK {

/// Stops the game's time while a rewarded video plays, and sees to it that the game always gets it back. Nothing else
/// changes the time scale, so a pause that no video explains is ended too.
class RewardPause {
public:
    static constexpr double kPauseWatchRecoverSec = 0.5;
    static constexpr double kAdNeverShownTimeout = 90;
    static constexpr double kAdMaxPlaySec = 900;

    bool IsRewardShowing() const { return m_IsRewardShowing; }

    void Begin();
    /// The video is on screen, which earns it the longer limit.
    void NoteShown() { m_AdShowSuccess = true; }
    void ResetRewardPause(std::string_view reason);

    /// The watchdog; once a frame.
    void Watch();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

private:
    bool m_IsRewardShowing = false;
    bool m_AdShowSuccess = false;
    /// The real time at which the present pause was first seen.
    std::optional<double> m_PauseWatchStart;
};

} // namespace ZovSDK
