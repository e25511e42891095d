#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Reads the story that is playing as a player would, by real taps: through its lines, choices, nickname, clothes
/// check (in whatever is worn) and rewards.
/// It fails, and says what is on screen, when something that it does not know covers the story.
class StoryReader {
public:
    /// Given the options' texts from top to bottom, gives the position of the one to take.
    using Chooser = std::function<std::size_t(const std::vector<std::string>& options)>;

    static constexpr std::string_view kNickname = "Wren";

    /// Without a chooser it takes the first option that the player can pay for or that is free.
    explicit StoryReader(Driver& driver, Chooser chooser = {}) : m_Driver(driver), m_Chooser(std::move(chooser)) {}

    /// Until the player is back where the story was started, or an ending's result screen is up.
    Engine::Status ReadToEnd();
    /// Until that screen, such as "UIDistractor", is active.
    Engine::Status ReadTo(std::string_view screen);
    /// The condition is asked before every tap.
    Engine::Status ReadUntil(const std::function<bool()>& condition);

private:
    bool IsOver() const;
    void Step();
    void Choose();
    bool TapButton(std::string_view handler);

    Driver& m_Driver;
    Chooser m_Chooser;
    /// How many options of the open choice have turned out to be too dear.
    std::size_t m_Refused = 0;
};

} // namespace Playtest
