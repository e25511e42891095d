#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Plays the shipped game by taps alone. It reads the tables to know which answer a keeper likes, as a guide would
/// tell a player, but changes nothing except through the screens. A failure says what was on screen.
class Walkthrough {
public:
    /// `beforeStoryTap` is the moment to look at a line, or to linger over it.
    explicit Walkthrough(Driver& driver, Engine::Action beforeStoryTap = {})
        : m_Driver(driver), m_BeforeStoryTap(std::move(beforeStoryTap)) {}

    /// From a start or a restart, through the logo and the intro, to a title that takes a tap.
    Engine::Status ReachTitle();
    /// The same, and taps it.
    Engine::Status PassTitle();
    /// From there through the prologue and every episode, to the two buttons after the keeper's ending.
    Engine::Status PlayRound(int keeper);
    /// Takes the one of them that leads back to the title.
    Engine::Status StartOver();
    /// Takes the other, which three rounds earn, and reads on until the lobby is back.
    Engine::Status PlayTrueEnding();

private:
    using Steps = std::initializer_list<std::function<Engine::Status()>>;

    static Engine::Status InTurn(Steps steps);

    Engine::Status PlayEpisode(int keeper);
    Engine::Status StartNextEpisode(int keeper);
    Engine::Status ClearTheLobby();
    Engine::Status ReadStory(int keeper);

    /// Waits until a tap reaches the button at `index` among those with that handler.
    Engine::Status Tap(std::string_view handler, int index = 0);
    /// Taps whichever of the answers comes up, until a tap reaches the goal.
    Engine::Status AnswerUntil(std::string_view goal, std::initializer_list<std::string_view> answers);
    Engine::Status WaitUntil(std::string_view what, const std::function<bool()>& condition);

    Driver& m_Driver;
    Engine::Action m_BeforeStoryTap;
};

} // namespace Playtest
