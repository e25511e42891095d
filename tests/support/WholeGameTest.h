#pragma once

#include "app/Game.h"
#include "framework/core/GameManager.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace Testing {

/// A test of the game as it ships. Its program links `app` as well as `test_support`.
class WholeGameTest : public GameTest {
protected:
    WholeGameTest() : GameTest(DescribeGame()) {}

    /// The game time now, for dates in a prepared save.
    std::int64_t Now();
    /// The device's language, for a start without a stored choice: "English" or "ChineseSimplified".
    void UseLanguage(std::string language) { Platform().GetDevice().language = std::move(language); }

    /// From wherever a start or a restart stands, through the logo and the intro, to a title that takes a tap.
    void ReachTitle(Where where = Where::current());
    /// The same, and taps it. A new player is then in the prologue.
    void PassTitle(Where where = Where::current());
    /// Passes the title as a returning player, and closes the day's event popups.
    void ReturnToLobby(Where where = Where::current());
    /// The same on this save. Unless it says otherwise, the prologue is read and today's attendance is taken.
    void EnterLobby(GAME_DATA save = {}, Where where = Where::current());

    /// What the next start would load.
    GAME_DATA Saved() { return StoredSave(Store()); }
    int SavedCount(int itemCode) { return CountOf(Saved().ITEMS, itemCode); }

    /// An object of an open screen, by its path in the template, for what no text tells.
    template <class Screen>
    SceneObject& Part(std::string_view path) {
        const Y8Layer* screen = GameManager::Instance().GetLayer<Screen>();
        SceneObject* part = screen ? screen->Object().Find(path) : nullptr;
        if (!part)
            Abort("There is no " + std::string(path));
        return *part;
    }
    /// Lets a test give a loaded table what the shipped one lacks.
    template <class Rows>
    static Rows& Edit(const Rows& rows) {
        return const_cast<Rows&>(rows); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
};

} // namespace Testing
