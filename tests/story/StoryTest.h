#pragma once

#include "framework/Screen.h"
#include "story/StoryManager.h"
#include "support/EditedScripts.h"
#include "support/StoryReader.h"
#include "support/WholeGameTest.h"

namespace Testing {

inline constexpr int kRuby = Constants::kITEM_RUBY;
inline constexpr std::string_view kOption = "UIDistractorSlot.OnBtn";

// Rows of the shipped catalogue.
inline constexpr int kPlainEpisode = 3;
inline constexpr int kFirstCritical = 9;
inline constexpr int kLastEpisode = 31;

inline StoryManager& Story() {
    return StoryManager::Instance();
}

/// The whole game, in which a test may first put a few lines of its own in the place of a shipped story.
class StoryTest : public WholeGameTest {
protected:
    StoryTest();

    /// `lines` and `options` are JSON arrays of direction lines and choice rows without their own index, in which "say"
    /// gives the English words. The story then exists in English only.
    void Rewrite(const std::string& file, std::string_view lines, std::string_view options = "[]");
    void Rewrite(int episode, std::string_view lines, std::string_view options = "[]");
    /// Takes a file such as "Scripts/SELECT.json" out of the scripts bundle.
    void Remove(const std::string& path);
    /// The text of a file of the scripts bundle, as the next start will find it.
    std::string& Script(const std::string& path);
    /// Puts the rewritten scripts in place of the shipped ones, for a start that follows.
    void PackScripts();

    /// Starts the game on that save, with every chapter bought and no daily popup due, and goes through the title.
    void Enter(GAME_DATA save);
    /// Enters as a player whose next episode that is, and starts it.
    void Play(int episode, GAME_DATA save = {});
    /// Taps the lobby's episode button.
    void StartNext() { Tap("UILobby.OnTouchEpisode"); }
    /// Waits for the entry card to give way to the first line.
    void Begin();

    void TapStage() { TapAt({360, 640}); }
    /// With the pointer where no screen's touch box can stop the key.
    void PressArrowOutsideWindow() {
        TapAt({-50, -50});
        Press(Key::Right);
    }
    void ReadTo(std::string_view screen, Where where = Where::current());
    /// Until the text stands in the talk box.
    void ReadToText(std::string_view text, Where where = Where::current());
    void ReadToEnd(Where where = Where::current());

    /// The platform's ids of those reported so far.
    const std::vector<std::string>& Achievements() const { return m_Achievements; }
    /// Fails on a text that does not fit or a sprite that is missing, and takes a shot.
    void Admire(std::string_view name);

private:
    EditedScripts m_Scripts{Platform().ContentFolder()};
    std::vector<std::string> m_Achievements;
};

} // namespace Testing
