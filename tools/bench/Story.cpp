// A real episode, with its figures, effects and changes of scene, read in auto mode and left standing.

#include "Measuring.h"

#include "app/Game.h"
#include "story/StoryManager.h"

namespace Bench {
namespace {

constexpr int kEpisode = 3;

void Story(benchmark::State& state, StoryManager::kAUTO mode) {
    Playtest::Driver driver(DescribeGame(), FreshDataFolder());
    if (!OpenLobby(state, driver))
        return;
    StoryManager& story = StoryManager::Instance();
    story.PrepareEpisode(kEpisode);
    if (!story.StartEpisode()) {
        state.SkipWithError("The episode does not start");
        return;
    }
    driver.Wait(10);
    story.SetAuto(mode);
    MeasureFrames(state, driver, [](int /*frame*/) {});
}

BENCHMARK_CAPTURE(Story, Reading, StoryManager::kAUTO::Fast)->Iterations(1800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Story, Standing, StoryManager::kAUTO::None)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
