/*
 * Plays a story by looking at which screens are open and giving each what it waits for. ReadToEnd
 * and ReadTo hand a condition to ReadUntil, which calls Step until it holds, the story ends or the
 * steps run out. Step answers one screen at a time and leaves the choices to Choose. m_Refused
 * lives on between steps, so a choice that was turned down is followed by the next one.
 */
#include "support/StoryReader.h"

#include <algorithm>

namespace Testing {
namespace {

/// Far more than the longest story takes, fades and all.
constexpr int kMostSteps = 5000;
constexpr Engine::Vec2 kOnTheStage{360, 640};
constexpr double kSecondsToSlideIn = 0.75;
constexpr double kMoment = 0.1;

} // namespace

testing::AssertionResult StoryReader::ReadToEnd() {
    // Without this, a call with no story open would succeed at once, since its condition already
    // holds.
    if (IsOver())
        return testing::AssertionFailure() << "No story is playing";
    return ReadUntil([this] { return IsOver(); });
}

testing::AssertionResult StoryReader::ReadTo(std::string_view screen) {
    return ReadUntil([&] { return IsActive(screen); });
}

testing::AssertionResult StoryReader::ReadUntil(const std::function<bool()>& condition) {
    // The condition is tested before the failures, so a story whose end is the goal counts as
    // read, not as ended too soon.
    for (int step = 0; !condition(); ++step) {
        if (step == kMostSteps || IsOver()) {
            const Playtest::Sight sight = m_Driver.Look();
            return testing::AssertionFailure() << (IsOver() ? "The story ended first" : "The story is stuck")
                                               << ", with the screens " << testing::PrintToString(sight.screens)
                                               << " and the texts " << testing::PrintToString(sight.labels);
        }
        Step();
    }
    return testing::AssertionSuccess();
}

bool StoryReader::IsActive(std::string_view screen) const {
    const std::vector<std::string> screens = m_Driver.Screens();
    return std::ranges::find(screens, screen) != screens.end();
}

bool StoryReader::IsOver() const {
    // A fade alone still counts as playing, because the background can be gone between two scenes.
    return IsActive("UIFinishedEnding") || (!IsActive("UIBackground") && !IsActive("UIFade"));
}

void StoryReader::Step() {
    // Effects come first: while one runs, the screens under it are left alone.
    if (IsActive("UIFade") || IsActive("UIEntryEffect") || IsActive("UIPreferenceDegreeEffect")) {
        m_Driver.Wait(kMoment);
    } else if (IsActive("UIHallwayReward")) {
        TapButton("UIHallwayReward.OnTouchConfirm");
    } else if (IsActive("UIInputNickName")) {
        if (m_Driver.Type(std::string(kNickname)))
            TapButton("UIInputNickName.OnTouchConfirm");
        m_Driver.Wait(1);
    } else if (IsActive("UICriticalSituation")) {
        // A missing first button has cost only a short wait, so the other one is tried in the same
        // step.
        if (!TapButton("UICriticalSituation.OnBtnContinue"))
            TapButton("UICriticalSituation.OnBtnIgnoreAndContinue");
    } else if (IsActive("UIDistractor")) {
        Choose();
    } else {
        m_Refused = 0;
        m_Driver.Tap(kOnTheStage);
    }
}

void StoryReader::Choose() {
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
    // Both lists share one order, so the chooser's index fits the positions. Without a chooser,
    // three slots refused in turn are tapped as 0, 1, 2 and 0 again.
    m_Driver.Tap(positions.at(m_Chooser ? m_Chooser(texts) : m_Refused % positions.size()));
    if (!m_Chooser && IsActive("UIPopup") && TapButton("UIPopup.OnBtnCancel"))
        ++m_Refused;
}

bool StoryReader::TapButton(std::string_view handler) {
    const Playtest::Sight sight = m_Driver.Look();
    const auto button = std::ranges::find(sight.buttons, handler, &Engine::Inspection::Control::handler);
    if (button == sight.buttons.end()) {
        // Lets time pass, so that a button still on its way can be there at the next step.
        m_Driver.Wait(kMoment);
        return false;
    }
    m_Driver.Tap(button->position);
    return true;
}

} // namespace Testing
