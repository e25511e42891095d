// How long a player waits: for the window, and for the title.

#include "WindowedGame.h"

#include "walkthrough/Walkthrough.h"

namespace Bench {
namespace {

/// The shipped program itself, from the command to its first frame.
void WindowLaunch(benchmark::State& state) {
    const VirtualDesktop desktop;
    setenv("XDG_DATA_HOME", FreshDataFolder().c_str(), 1);
    setenv("GAME", (Engine::System::ProgramFolder() / "glimmervault").c_str(), 1);

    std::vector<double> milliseconds;
    while (state.KeepRunning()) {
        const Stopwatch watch;
        Child game(R"("$GAME" 2>&1)");
        std::optional<std::string> line = game.ReadLine();
        while (line && line->find(Engine::MainLoop::kFirstFrameNotice) == std::string::npos)
            line = game.ReadLine();
        if (!line) {
            state.SkipWithError("The game shows no frame");
            return;
        }
        milliseconds.push_back(watch.Milliseconds());
    }
    ReportSpread(state, std::move(milliseconds));
}

/// From the logo's last frame to a title that takes a tap, once the bundles are in place.
void WindowLogoToTitle(benchmark::State& state) {
    constexpr int kHeight = 1280;
    WindowedGame game;
    Playtest::Walkthrough player(game.Driver());
    if (!Check(state, game.Open(kHeight)) || !Check(state, player.ReachTitle()))
        return;

    std::vector<double> milliseconds;
    while (state.KeepRunning()) {
        if (!Check(state, game.Open(kHeight)))
            return;
        game.SetRealTime(true);
        Stopwatch watch;
        do {
            watch = {};
            game.Driver().RunFrames(1);
        } while (game.Driver().Shows("UILogo"));
        if (!Check(state, player.ReachTitle()))
            return;
        milliseconds.push_back(watch.Milliseconds());
    }
    ReportSpread(state, std::move(milliseconds));
}

BENCHMARK(WindowLaunch)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowLogoToTitle)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
