#pragma once

#include "Mutator.h"
#include "support/WholeGameTest.h"

namespace Testing {

/// The whole game, fed with damaged input. It may log what it likes, but never crash, hang or lose the save.
class DamageTest : public WholeGameTest {
protected:
    DamageTest();

    /// Runs a round for each seed, on a closed game with an empty store, and ends the process when one hangs.
    /// GLIMMER_SEEDS replaces the count and GLIMMER_SEED the first seed.
    void ForEachSeed(int count, const std::function<void()>& round);

    /// A player somewhere in the game, with something in every part of the record.
    GAME_DATA LivedInSave();

    /// Taps through whatever start-up shows, as far as it goes. True when the title let the player in.
    bool TryToEnter();
    /// Closes what greets the player in the lobby and taps that button, if there is one.
    void TryToOpen(std::string_view handler);
    /// The same for any of the lobby's buttons, since a short random play would seldom get past the greetings.
    void OpenAnything();
    bool TapIfThere(std::string_view handler);
    /// Plays at random, and expects a readable save that has lost no finished ending or side story.
    /// GLIMMER_ACTIONS replaces the count.
    void Play(int actions);

    /// A warning or an error of this round contains the text.
    testing::AssertionResult Complained(std::string_view text = {}) const;

    Mutator m_Mutator;

private:
    std::vector<std::string> m_Complaints;
    Engine::Subscription m_Listener;
};

} // namespace Testing
