/*
 * Plays a game by chance, one action for each call of Act: it looks, starts the game if it is not
 * running, and otherwise lets a roll choose what to do. The random numbers come from one seeded
 * generator through Below, so a draw that is added, removed or moved changes the game that a seed
 * plays.
 */
#include "support/RandomPlayer.h"

#include "engine/base/Log.h"

#include <array>

namespace Testing {
namespace {

using namespace Engine;

constexpr std::array kKeys{Key::Left, Key::Right, Key::Enter, Key::Backspace, Key::Home};
// Besides plain words there are a blank, markup, format marks and the byte 0xFF, which never
// occurs in valid UTF-8.
constexpr std::array kTexts{"Wren", "阿岚", " ", "[b]{0}[-]", "%s%n", "7", "\xF0\x9F\x8C\x8A", "\xFF"};
constexpr int kMostErased = 16;
constexpr std::array kSecondsAway{1.0, 70.0, 3600.0, 5 * 3600.0, 24 * 3600.0, 9 * 24 * 3600.0};

bool IsHome(const Playtest::Sight& sight) {
    return std::ranges::any_of(sight.buttons, [](const Inspection::Control& button) {
        return button.handler == "UITitle.IvroStartGame" || button.handler == "UILobby.OnTouchEpisode";
    });
}

} // namespace

Playtest::Sight RandomPlayer::Act() {
    Playtest::Sight sight = m_Driver.Look();
    m_ActionsSinceHome = IsHome(sight) ? 0 : m_ActionsSinceHome + 1;
    if (!sight.running) {
        StartAgain();
        return sight;
    }

    // Each line takes its share of a thousand.
    int roll = Below(1000);
    // Each call takes its share off the roll until it falls below zero. A roll of 500 leaves 80
    // after the first share and -200 after the second, so it taps anywhere. The shares add up to
    // 999, which leaves one roll in a thousand for the last branch, and that does nothing after
    // 300 actions away from home.
    const auto takes = [&roll](int share) { return (roll -= share) < 0; };
    if (takes(420))
        TapAButton(sight);
    else if (takes(280))
        m_Driver.Tap(Anywhere());
    else if (takes(150))
        m_Driver.RunFrames(1 + Below(90));
    else if (takes(50))
        m_Driver.Press(Key::Back);
    else if (takes(35))
        m_Driver.Drag({360, 700}, Anywhere());
    else if (takes(10))
        m_Driver.TurnWheel(Anywhere(), static_cast<float>(Below(7) - 3));
    else if (takes(20))
        m_Driver.Press(kKeys[Below(kKeys.size())]);
    else if (takes(20))
        TypeOrErase(sight);
    else if (takes(10))
        m_Driver.Away(kSecondsAway[Below(kSecondsAway.size())]);
    else if (takes(4))
        m_Driver.Capture();
    else if (m_ActionsSinceHome < 300)
        StartAgain();
    return sight;
}

Vec2 RandomPlayer::Anywhere() {
    // Whole pixels, from 0 to 719 across and from 0 to 1279 down.
    return {static_cast<float>(Below(720)), static_cast<float>(Below(1280))};
}

void RandomPlayer::TapAButton(const Playtest::Sight& sight) {
    // With an empty list, Below would divide by zero.
    if (sight.buttons.empty())
        return m_Driver.RunFrames(10);
    const Inspection::Control& button = sight.buttons[Below(sight.buttons.size())];
    // The top bar is always within reach; taken at its word it would keep the player out of everything else.
    m_Driver.Tap(button.handler.starts_with("UIAsset.") && Below(12) != 0 ? Anywhere() : button.position);
}

void RandomPlayer::TypeOrErase(const Playtest::Sight& sight) {
    // A person who has typed nonsense into a full field clears it; typing alone would keep it full for ever.
    if (!sight.inputs.empty() && Below(2) == 0) {
        // From 1 to 16 presses, so a long text may take several turns to clear.
        for (int erased = Below(kMostErased) + 1; erased > 0; --erased)
            m_Driver.Press(Key::Backspace);
        return;
    }
    // The status is dropped: text that cannot be typed is no failure here.
    static_cast<void>(m_Driver.Type(kTexts[Below(kTexts.size())]));
}

void RandomPlayer::StartAgain() {
    if (const Status opened = m_Driver.Open(); !opened)
        Log::Fatal(opened.Error());
    m_Driver.RunFrames(1);
}

} // namespace Testing
