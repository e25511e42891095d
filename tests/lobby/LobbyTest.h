#pragma once

#include "framework/Screen.h"
#include "player/DataManager.h"
#include "support/StoryReader.h"
#include "support/WholeGameTest.h"

#include <gmock/gmock.h>

/// Plays the hub and the screens over it.
class LobbyTest : public Testing::WholeGameTest {
protected:
    static constexpr int kRuby = Constants::kITEM_RUBY;
    static constexpr int kTicket = Constants::kITEM_TICKET;

    /// Long enough for the hub to come to rest.
    void Settle() { Wait(1); }

    void GoToWardrobe() {
        Tap("UILobby.OnTouchLeftScene", "Wardrobe");
        Settle();
    }
    void GoToMap() {
        Tap("UILobby.OnTouchNextScene", "Map");
        Settle();
    }
    void Visit(std::string_view keeper) { Tap("UIMapSlot.OnBtnSpinOff", keeper); }
    void Confirm() { Tap("UIPopup.OnBtnConfirm"); }

    /// Event popups may lie over it, or queue up inside it.
    void CloseWithBack(std::string_view screen) {
        for (int i = 0; i < 10 && IsShown(screen); ++i)
            Back();
        WaitForClose(screen);
    }

    void ReadStoryToEnd() {
        WaitForClose("UILobby");
        if (const testing::AssertionResult read = Testing::StoryReader(Driver()).ReadToEnd(); !read)
            Abort(read.message());
        Settle();
    }

    static bool IsIn(LobbyNotify scene) { return GameManager::Instance().CheckResult<UILobby>(scene); }

    /// The stored count, and the one on the top bar.
    void ExpectCount(int itemCode, int count, Testing::Where where = Testing::Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), BundleText(itemCode));
        EXPECT_EQ(SavedCount(itemCode), count);
        EXPECT_EQ(TopBarCount(itemCode), std::to_string(count));
    }
    void ExpectRubies(int count, Testing::Where where = Testing::Where::current()) { ExpectCount(kRuby, count, where); }
    /// Whatever happened, the top bar shows what is stored.
    void ExpectTopBarAsSaved(Testing::Where where = Testing::Where::current()) {
        for (const int item : {kRuby, kTicket, Constants::kITEM_HINT})
            ExpectCount(item, SavedCount(item), where);
    }

private:
    std::string TopBarCount(int itemCode) {
        const char* counter = itemCode == kRuby ? "Ruby" : itemCode == kTicket ? "Ticket" : "Hint";
        return Part<UIAsset>(std::string(counter) + "/Count").GetComponent<Label>()->Text();
    }
};
