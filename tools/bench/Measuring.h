#pragma once

#include "playtest/Driver.h"

#include <benchmark/benchmark.h>

namespace Bench {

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
