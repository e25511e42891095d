#include "Measuring.h"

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
