// Whole rounds from a first start, by a player who taps as fast as the game allows.

#include "WindowedGame.h"

#include "app/Game.h"
#include "player/DataManager.h"
#include "walkthrough/Walkthrough.h"

#include <fmt/ranges.h>

#include <fstream>

#include <malloc.h>

namespace Bench {
namespace {

constexpr double kMegabyte = 1 << 20;

/// So that what earlier benchmarks held does not count.
void ForgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

/// The most that has been resident, libraries and all.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / kMegabyte;
}

double AllocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

bool PlayRound(benchmark::State& state, Playtest::Driver& driver) {
    Playtest::Walkthrough player(driver);
    return Check(state, player.PlayRound(CHAR_101)) && Check(state, player.StartOver());
}

/// Every frame of a round. The label names the screens of the worst.
void WindowRound(benchmark::State& state) {
    ForgetPeakMemory();
    WindowedGame game;
    if (!Check(state, game.Open(static_cast<int>(state.range(0)))))
        return;
    game.Driver().RunFrames(1); // The first belongs to the launch.

    std::vector<double> milliseconds;
    double worst = 0;
    game.onFrame = [&](double frame) {
        milliseconds.push_back(frame);
        if (frame > std::exchange(worst, std::max(worst, frame)))
            state.SetLabel(fmt::to_string(fmt::join(game.Driver().Screens(), " ")));
    };
    while (state.KeepRunning()) {
        if (!PlayRound(state, game.Driver()))
            return;
    }
    state.counters["peak_mb"] = PeakMegabytes();
    state.counters["frames"] = static_cast<double>(milliseconds.size());
    ReportSpread(state, std::move(milliseconds));
}

/// The same round again and again: the peak of each, and what is still allocated after it.
void WindowMemory(benchmark::State& state) {
    ForgetPeakMemory();
    WindowedGame game;
    if (!Check(state, game.Open(static_cast<int>(state.range(0)))))
        return;
    for (int round = 1; state.KeepRunning() && PlayRound(state, game.Driver()); ++round) {
        state.counters[fmt::format("peak_mb_{}", round)] = PeakMegabytes();
        state.counters[fmt::format("held_mb_{}", round)] = AllocatedMegabytes();
    }
}

/// Headless, as the tests play. The player's own looking and choosing is counted too.
void UndrawnRound(benchmark::State& state) {
    Playtest::Driver driver(DescribeGame(), FreshDataFolder());
    if (!Check(state, driver.Open()))
        return;
    const Stopwatch watch;
    while (state.KeepRunning()) {
        if (!PlayRound(state, driver))
            return;
    }
    state.counters["times_real_time"] = 1000 * driver.GetPlatform().GetClock().RealSeconds() / watch.Milliseconds();
}

BENCHMARK(WindowRound)->Apply(InUsualWindows)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(WindowMemory)->ArgName("height")->Arg(1280)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(UndrawnRound)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench
