#include "Measuring.h"

#include "framework/core/GameManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/NetworkManager.h"

#include <chrono>

namespace Bench {

std::filesystem::path FreshDataFolder() {
    std::filesystem::path folder = Engine::System::ProgramFolder() / "bench-data";
    std::filesystem::remove_all(folder);
    return folder;
}

bool Open(benchmark::State& state, Playtest::Driver& driver) {
    const Engine::Status opened = driver.Open();
    if (!opened)
        state.SkipWithError(opened.Error().c_str());
    return static_cast<bool>(opened);
}

bool OpenLobby(benchmark::State& state, Playtest::Driver& driver) {
    if (!Open(state, driver))
        return false;
    NetworkManager::Instance().ReqGetServerDataLocal({}, {});
    NetworkManager::Instance().ReqSignIn(kLOGIN_TYPE::Guest);
    GAME_DATA& save = DataManager::Instance().UserData();
    save.LAST_EPISODE_INDEX = 1;
    save.ATTENDANCE_DT = save.DM.TUTORIAL = save.CARD.TUTORIAL = GameTime::Now();
    DataManager::Instance().SaveGameData();

    constexpr int kPatienceSeconds = 60;
    for (int second = 0; second < kPatienceSeconds; ++second) {
        driver.Wait(1);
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
    using Clock = std::chrono::steady_clock;
    Engine::App().Draw(); // The first picture decodes everything, which is not the subject here.

    std::vector<double> milliseconds;
    double pixels = 0;
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        Engine::Invoke(step, static_cast<int>(milliseconds.size()));
        driver.RunFrames(1);
        Engine::App().Draw();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        for (const Engine::PixelRect region : driver.GetPlatform().GetRenderer().Repainted())
            pixels += region.width * region.height;
    }

    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
    state.counters["pixels"] = {pixels, benchmark::Counter::kAvgIterations};
}

} // namespace Bench
