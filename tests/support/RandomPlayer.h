#pragma once

#include "playtest/Driver.h"

#include <random>

namespace Testing {

/// Plays without a plan: taps, drags, keys, typing, time away and new starts. The same seed plays the same game.
class RandomPlayer {
public:
    RandomPlayer(Playtest::Driver& driver, unsigned seed) : m_Driver(driver), m_Random(seed) {}

    /// Looks, does one thing, and gives what it saw before doing it.
    Playtest::Sight Act();

    /// How long ago the title or the lobby last took a tap. A new start never cuts a long absence short.
    int ActionsSinceHome() const { return m_ActionsSinceHome; }

private:
    int Below(std::size_t count) { return static_cast<int>(m_Random() % count); }
    Engine::Vec2 Anywhere();
    void TapAButton(const Playtest::Sight& sight);
    void TypeOrErase(const Playtest::Sight& sight);
    void StartAgain();

    Playtest::Driver& m_Driver;
    std::mt19937 m_Random;
    int m_ActionsSinceHome = 0;
};

} // namespace Testing
