#pragma once

#include "playtest/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Bench {

/// Time on the wall since it was made.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - m_Start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Start = Clock::now();
};

/// Reports the median, the 99th percentile and the worst of the times.
void ReportSpread(benchmark::State& state, std::vector<double> milliseconds);

/// False after a failure, which marks the benchmark as failed. It should then return.
bool Check(benchmark::State& state, const Engine::Status& status);

/// An emptied data folder beside the program.
std::filesystem::path FreshDataFolder();

/// Opens the driver's game. When it cannot, the benchmark is marked as failed and should return.
bool Open(benchmark::State& state, Playtest::Driver& driver);
/// The same for the whole game, played as far as the lobby by someone who has had every tutorial.
bool OpenLobby(benchmark::State& state, Playtest::Driver& driver);

/// Makes each iteration one frame: `step`, the game's own work, and drawing. Reports the median, 99th-percentile and
/// worst frame in milliseconds, and the pixels painted in a mean frame.
void MeasureFrames(benchmark::State& state, Playtest::Driver& driver, const std::function<void(int frame)>& step);

} // namespace Bench
