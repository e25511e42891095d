#pragma once

#include "chat/DMManager.h"
#include "framework/Constants.h"
#include "support/WholeGameTest.h"

namespace Testing {

inline constexpr int kOdile = 1;
inline constexpr int kPosy = 2;
inline constexpr const char* kSend = "UIDMChatRoom.OnTouchSend";
inline constexpr const char* kAnswer = "UIDMSelectSlot.OnTouchSelect";
inline constexpr const char* kSlot = "UIDMSlot.OnTouchSlot";

/// The game at 09:00, when of the first conversations only Odile's is within its hours.
class ChatTest : public WholeGameTest {
protected:
    ChatTest();

    /// A player who has had the tutorial and has come this far.
    static GAME_DATA Progress(UserDMCharacterData character = {.CHAR_CODE = kOdile}, int rubies = 0);
    void SetHour(int hour);
    void OpenList(GAME_DATA save = Progress());
    /// Plays a file as Odile's first conversation.
    void StartFile(std::string name);

    bool IsMyTurn() const;
    void SendUntilAnswers();
    /// Sends whenever it is the player's turn, with the first answer where there is a choice.
    void ReadUntil(const std::function<bool()>& condition);
    void ReadToTheEnd();

    /// Every text in the room, scrolled out of sight or not.
    static std::string Transcript();
    UserDMCharacterData SavedRoute(int charCode);
    /// Takes a shot, and fails on any text that does not fit.
    void Review(std::string_view name);
};

} // namespace Testing
