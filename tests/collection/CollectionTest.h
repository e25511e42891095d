/*
 * Gives the collection tests their ways in from the lobby, each starting the game with a given
 * save.
 */
#pragma once

#include "framework/Screen.h"
#include "player/TableManager.h"
#include "support/StoryReader.h"
#include "support/WholeGameTest.h"

#include <gmock/gmock.h>

namespace Testing {

inline constexpr int kRuby = Constants::kITEM_RUBY;

/// One of each piece.
inline std::vector<ITEM_DATA> WholePuzzle() {
    std::vector<ITEM_DATA> pieces;
    // The range includes both ends, which makes 24 pieces.
    for (int code = 9000; code <= 9023; ++code)
        pieces.push_back({code, 1});
    return pieces;
}

/// Reaches the collections from the lobby.
class CollectionTest : public WholeGameTest {
protected:
    void OpenCards(std::vector<UserCardInfoData> cards, std::vector<ITEM_DATA> items = {}) {
        // A tutorial value other than 0 counts as done, so the list opens at once.
        EnterLobby({.ITEMS = std::move(items), .CARD = {.CARD_INFO = std::move(cards), .TUTORIAL = 1}});
        Tap("UILobby.OnTouchCard");
    }
    void OpenDiary(GAME_DATA save) {
        EnterLobby(std::move(save));
        Tap("UILobby.OnTouchNextScene");
        Wait(1);
        Tap("UIMap.OnBtnDiary");
    }
    void OpenTales(GAME_DATA save) {
        EnterLobby(std::move(save));
        Tap("UILobby.OnTouchDLC");
    }
    void ReadStory() {
        WaitFor("UIEntryEffect");
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StoryReader(Driver()).ReadToEnd());
        WaitForClose("UIFade");
    }
};

} // namespace Testing
