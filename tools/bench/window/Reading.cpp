// The share of one core that the game takes, music and all, while a player reads the prologue.

#include "WindowedGame.h"

#include "story/StoryManager.h"
#include "walkthrough/Walkthrough.h"

#include <ctime>

namespace Bench {
namespace {

/// Processor time of all threads, against the time on the wall.
class Load {
public:
    void Measure(const Action& work) {
        const Stopwatch watch;
        const std::clock_t start = std::clock();
        work();
        m_Busy += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        m_Elapsed += watch.Milliseconds();
    }
    double Percent() const { return 100 * m_Busy / m_Elapsed; }

private:
    double m_Busy = 0;
    double m_Elapsed = 0;
};

/// Each iteration is a line: it is typed out, and then stands for three seconds.
void WindowReading(benchmark::State& state) {
    constexpr int kLongestLineFrames = 1200;
    WindowedGame game;
    Playtest::Driver& driver = game.Driver();
    if (!Check(state, game.Open(static_cast<int>(state.range(0)))) ||
        !Check(state, Playtest::Walkthrough(driver).PassTitle()))
        return;
    driver.Wait(15);

    const StoryManager& story = StoryManager::Instance();
    game.SetRealTime(true);
    Load typing;
    Load still;
    while (state.KeepRunning()) {
        typing.Measure([&] {
            driver.Tap({360, 640});
            for (int frame = 0; frame < kLongestLineFrames && !story.IsWaitingForTap(); ++frame)
                driver.RunFrames(1);
        });
        if (!story.IsWaitingForTap()) {
            Check(state, driver.Failed("The line does not end"));
            return;
        }
        still.Measure([&] {
            for (const Stopwatch watch; watch.Milliseconds() < 3000;)
                driver.RunFrames(1);
        });
    }
    state.counters["typing_cpu_percent"] = typing.Percent();
    state.counters["still_cpu_percent"] = still.Percent();
}

BENCHMARK(WindowReading)->Apply(InUsualWindows)->Iterations(4)->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench
