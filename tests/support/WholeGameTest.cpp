/*
 * Brings the game to its title or lobby in stages: EnterLobby stores a save and calls
 * ReturnToLobby, which goes through PassTitle and ReachTitle.
 */
#include "support/WholeGameTest.h"

namespace Testing {

std::int64_t WholeGameTest::Now() {
    const std::int64_t utc = Platform().GetClock().UtcMilliseconds();
    // At an offset of 3600 seconds, 3,600,000 ms are added to UTC.
    return utc + std::int64_t{Platform().GetClock().ZoneOffsetSeconds(utc)} * 1000;
}

void WholeGameTest::ReachTitle(Where where) {
    Start(where);
    WaitForClose("UILogo", kPatienceSeconds, where);
    WaitUntil([this] { return CanTap("UITitle.IvroStartGame") || CanTap("UIValidClient.OnTouchSkip"); },
              kPatienceSeconds, where);
    if (CanTap("UIValidClient.OnTouchSkip"))
        Tap("UIValidClient.OnTouchSkip", where);
    WaitUntil([this] { return static_cast<bool>(CanTap("UITitle.IvroStartGame")); }, kPatienceSeconds, where);
}

void WholeGameTest::PassTitle(Where where) {
    ReachTitle(where);
    Tap("UITitle.IvroStartGame", where);
}

void WholeGameTest::ReturnToLobby(Where where) {
    constexpr int kMostEvents = 20;
    PassTitle(where);
    WaitFor("UILobby", kPatienceSeconds, where);
    // The limit keeps a popup that will not close from holding the test forever.
    for (int i = 0; i < kMostEvents && IsShown("UIEventPopup") && !IsShown("UIAttendancePopup"); ++i)
        Back();
}

void WholeGameTest::EnterLobby(GAME_DATA save, Where where) {
    // A save with TRUE_ENDING set keeps its index of 0.
    if (save.LAST_EPISODE_INDEX == 0 && save.TRUE_ENDING == 0)
        save.LAST_EPISODE_INDEX = 1;
    if (save.ATTENDANCE_DT == 0)
        save.ATTENDANCE_DT = Now();
    // The save must be stored before the start that loads it.
    PrepareSave(Store(where), save);
    ReturnToLobby(where);
}

} // namespace Testing
