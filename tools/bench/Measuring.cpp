/*
 * Brings a game to a state worth measuring and times its frames. Open and OpenLobby return false
 * once they have marked the benchmark as skipped, and the caller then has to return. MeasureFrames
 * times each step together with its frame and its drawing, and passes the samples to ReportSpread.
 */
#include "Measuring.h"

#include "framework/core/GameManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"

namespace Bench {

// Needs at least one sample. Of 300 sorted ones, the median is at index 150 and the 99th
// percentile at 297.
void ReportSpread(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}

bool Check(benchmark::State& state, const Engine::Status& status) {
    if (!status)
        state.SkipWithError(status.Error().c_str());
    return static_cast<bool>(status);
}

std::filesystem::path FreshDataFolder() {
    std::filesystem::path folder = Engine::System::ProgramFolder() / "bench-data";
    // Removes what an earlier benchmark saved, so each one begins as a new player.
    std::filesystem::remove_all(folder);
    return folder;
}

bool Open(benchmark::State& state, Playtest::Driver& driver) {
    return Check(state, driver.Open());
}

bool OpenLobby(benchmark::State& state, Playtest::Driver& driver) {
    if (!Open(state, driver))
        return false;
    NetworkManager::Instance().ReqGetServerDataLocal({}, {});
    NetworkManager::Instance().ReqSignIn(kLOGIN_TYPE::Guest);
    GAME_DATA& save = DataManager::Instance().UserData();
    // Marks the prologue, today's attendance and two tutorials as done, so that none of them
    // stands in the way of the lobby.
    save.LAST_EPISODE_INDEX = 1;
    save.ATTENDANCE_DT = save.DM.TUTORIAL = save.CARD.TUTORIAL = GameTime::Now();
    DataManager::Instance().SaveGameData();

    constexpr int kPatienceSeconds = 60;
    for (int second = 0; second < kPatienceSeconds; ++second) {
        driver.Wait(1);
        // Asked before the lobby, because a popup can lie over a lobby that is already active.
        if (GameManager::Instance().IsActive<UIEventPopup>())
            driver.Press(Engine::Key::Back);
        else if (GameManager::Instance().IsActive<UILobby>())
            return true;
        for (const auto& button : driver.Look().buttons) {
            if (button.handler == "UITitle.IvroStartGame")
                driver.Tap(button.position);
        }
    }
    state.SkipWithError("The lobby cannot be reached");
    return false;
}

void MeasureFrames(benchmark::State& state, Playtest::Driver& driver, const std::function<void(int frame)>& step) {
    Engine::App().Draw(); // The first picture decodes everything, which is not the subject here.

    std::vector<double> milliseconds;
    double pixels = 0;
    while (state.KeepRunning()) {
        const Stopwatch watch;
        // The number of samples so far is the frame number, counted from 0.
        Engine::Invoke(step, static_cast<int>(milliseconds.size()));
        driver.RunFrames(1);
        Engine::App().Draw();
        milliseconds.push_back(watch.Milliseconds());
        for (const Engine::PixelRect region : driver.GetPlatform().GetRenderer().Repainted())
            pixels += region.width * region.height;
    }

    ReportSpread(state, std::move(milliseconds));
    // Divided by the number of iterations, this becomes the pixels repainted per frame.
    state.counters["pixels"] = {pixels, benchmark::Counter::kAvgIterations};
}

} // namespace Bench
