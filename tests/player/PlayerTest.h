#pragma once

#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"
#include "player/PlayerEvents.h"
#include "player/TableManager.h"
#include "support/GameTest.h"
#include "support/Saves.h"

namespace Testing {

inline constexpr int kRuby = Constants::kITEM_RUBY;
inline constexpr int kTicket = Constants::kITEM_TICKET;
inline constexpr int kHint = Constants::kITEM_HINT;
/// The game clock when a test begins: 09:00 on 10 January 2027. It stands still until frames are run.
inline constexpr std::int64_t kNow = 1'799'571'600'000;

inline DataManager& Player() {
    return DataManager::Instance();
}

inline TableManager& Tables() {
    return TableManager::Instance();
}

inline NetworkManager& Network() {
    return NetworkManager::Instance();
}

inline UserCardInfoData NewCard(int index) {
    return {.INDEX = index, .LEVEL = 1, .ORDER = 1};
}

/// The game's real tables and texts and a running game clock, with no screen open and nobody signed in.
class PlayerTest : public GameTest {
protected:
    PlayerTest();
    void SetUp() override;

    /// Stores the record and signs in.
    void SignInAs(const GAME_DATA& record);
    GAME_DATA Stored() { return StoredSave(Store()); }

    static void SetGameTime(std::int64_t time);
    static void SetTimeOfDay(std::int64_t time) { SetGameTime(GameTime::StartOfDay(GameTime::Now()) + time); }
    static void PassDays(int days) { SetGameTime(GameTime::Now() + days * GameTime::kDay); }

    /// The kinds of the packets and the calls to the service fronts are noted as they happen, and whatever Hear adds.
    void Hear(std::string what) { m_Heard.push_back(std::move(what)); }
    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

private:
    void LoadBundles();
    void Listen();

    std::vector<std::string> m_Heard;
    std::vector<Subscription> m_Listeners;
};

} // namespace Testing
