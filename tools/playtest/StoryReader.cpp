/*
 * Moves a story along by checking which screens are active and answering them. ReadToEnd and
 * ReadTo are ReadUntil with a condition of their own, and ReadUntil asks the condition and takes a
 * Step by turns. Step handles one screen, in a fixed order of precedence, and taps the stage when
 * it recognises none.
 */
#include "playtest/StoryReader.h"

#include <algorithm>

namespace Playtest {
namespace {

/// Far more than the longest story takes, fades and all.
constexpr int kMostSteps = 5000;
constexpr Engine::Vec2 kOnTheStage{360, 640};
constexpr double kSecondsToSlideIn = 0.75;
constexpr double kMoment = 0.1;

} // namespace

Engine::Status StoryReader::ReadToEnd() {
    // ReadUntil would call this a success, as its condition already holds.
    if (IsOver())
        return Engine::Failure{"No story is playing"};
    return ReadUntil([this] { return IsOver(); });
}

Engine::Status StoryReader::ReadTo(std::string_view screen) {
    return ReadUntil([&] { return m_Driver.Shows(screen); });
}

Engine::Status StoryReader::ReadUntil(const std::function<bool()>& condition) {
    for (int step = 0; !condition(); ++step) {
        // The condition has been asked first, so a story that ends just as it comes true is a
        // success.
        if (step == kMostSteps || IsOver())
            return m_Driver.Failed(IsOver() ? "The story ended first" : "The story is stuck");
        Step();
    }
    return {};
}

bool StoryReader::IsOver() const {
    // A fade alone still counts as playing, since the background may be missing behind it.
    return m_Driver.Shows("UIFinishedEnding") || (!m_Driver.Shows("UIBackground") && !m_Driver.Shows("UIFade"));
}

void StoryReader::Step() {
    // These are waited out first, whatever other screen is active with them.
    if (m_Driver.Shows("UIFade") || m_Driver.Shows("UIEntryEffect") || m_Driver.Shows("UIPreferenceDegreeEffect")) {
        m_Driver.Wait(kMoment);
    } else if (m_Driver.Shows("UIHallwayReward")) {
        TapButton("UIHallwayReward.OnTouchConfirm");
    } else if (m_Driver.Shows("UIInputNickName")) {
        // If no input has the focus yet, nothing is confirmed, and a later step tries again.
        if (m_Driver.Type(std::string(kNickname)))
            TapButton("UIInputNickName.OnTouchConfirm");
        m_Driver.Wait(1);
    } else if (m_Driver.Shows("UICriticalSituation")) {
        if (!TapButton("UICriticalSituation.OnBtnContinue"))
            TapButton("UICriticalSituation.OnBtnIgnoreAndContinue");
    } else if (m_Driver.Shows("UIDistractor")) {
        Choose();
    } else {
        // No choice is open here, so the next one starts again from its first option.
        m_Refused = 0;
        m_Driver.Tap(kOnTheStage);
    }
}

void StoryReader::Choose() {
    // The positions are read only after the wait, when the options have stopped moving.
    m_Driver.Wait(kSecondsToSlideIn);
    std::vector<std::string> texts;
    std::vector<Engine::Vec2> positions;
    for (const auto& button : m_Driver.Look().buttons) {
        if (button.handler == "UIDistractorSlot.OnBtn") {
            texts.push_back(button.text);
            positions.push_back(button.position);
        }
    }
    if (positions.empty())
        return;
    // Without a chooser, one refusal among three options leads to the second, and three lead back
    // to the first (3 % 3 = 0). A chooser's answer must be below the number of options, or at
    // throws.
    m_Driver.Tap(positions.at(m_Chooser ? m_Chooser(texts) : m_Refused % positions.size()));
    if (!m_Chooser && m_Driver.Shows("UIPopup") && TapButton("UIPopup.OnBtnCancel"))
        ++m_Refused;
}

bool StoryReader::TapButton(std::string_view handler) {
    const Sight sight = m_Driver.Look();
    const auto button = std::ranges::find(sight.buttons, handler, &Engine::Inspection::Control::handler);
    if (button == sight.buttons.end()) {
        // Lets time pass, so that a caller who tries again finds a later moment.
        m_Driver.Wait(kMoment);
        return false;
    }
    m_Driver.Tap(button->position);
    return true;
}

} // namespace Playtest
