// Transactions on the save of a player who has done everything, each with its durable write.

#include "Measuring.h"

#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"

namespace Bench {
namespace {

/// Somewhat more of everything than the game holds.
void DoEverything(GAME_DATA& record) {
    const std::int64_t now = GameTime::Now();
    for (int code = 1; code <= 120; ++code) {
        record.ITEMS.push_back({9000 + code, code});
        record.ENDING_LIST.push_back(code);
    }
    record.ITEMS.push_back({Constants::kITEM_RUBY, 1'000'000});
    for (int index = 1; index <= 30; ++index) {
        record.RND_BOX_LIST.push_back(index);
        record.SPINOFF.push_back(index);
        record.SHARED_ILLU[index] = record.SHARED_CLOTHES[index] = 0;
        record.DM.STORY.push_back({index, now});
        record.DM.PURCHASE.push_back({index, now});
    }
    for (int index = 1; index <= 10; ++index) {
        record.CARD.CARD_INFO.push_back({index, 5, 0, 2, true});
        record.CARD.STORY.push_back({index, now});
    }
    for (const int charCode : kCharacterCodes) {
        record.GIFTS[charCode] = {2000, 2005, 2006};
        record.DM.CHARACTER.push_back({.CHAR_CODE = charCode, .SELECT = {12, {1, now}}});
    }
    record.MAIL.resize(3, {{.MAIL_ID = now, .REWARD = {3, {Constants::kITEM_RUBY, 1}}}});
}

void Transaction(benchmark::State& state, void (*request)(NetworkManager&)) {
    Playtest::Driver driver({}, FreshDataFolder());
    if (!Open(state, driver))
        return;
    NetworkManager& network = NetworkManager::Instance();
    network.ReqGetServerDataLocal({}, {});
    network.ReqSignIn(kLOGIN_TYPE::Guest);
    DoEverything(DataManager::Instance().UserData());

    std::vector<double> milliseconds;
    for ([[maybe_unused]] const auto iteration : state) {
        const Stopwatch watch;
        request(network);
        milliseconds.push_back(watch.Milliseconds());
    }
    ReportSpread(state, std::move(milliseconds));
    state.counters["save_bytes"] = static_cast<double>(DataManager::Instance().GetGameDataToJson().size());
}

void Spend(NetworkManager& network) {
    network.ReqUseItem(Constants::kITEM_RUBY, 1, {});
}

/// The dearest request: it takes the overwrite path, with two requests inside it.
void ShortenQuest(NetworkManager& network) {
    network.ReqReductionQuestByRuby(1, {});
}

BENCHMARK_CAPTURE(Transaction, Spend, Spend)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Transaction, ShortenQuest, ShortenQuest)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
