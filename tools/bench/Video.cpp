// The intro film, decoded and drawn over the whole screen.

#include "Measuring.h"

#include "engine/assets/Resources.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"

namespace Bench {
namespace {

using namespace Engine;

void IntroFilm(benchmark::State& state) {
    Playtest::Driver driver({}, FreshDataFolder());
    if (!Open(state, driver))
        return;
    App().Templates().Define("Bench/Film", R"({"TextureView": {"Size": [720, 1280]}, "VideoPlayer": {"View": "."}})");
    const SceneObject* object = App().Templates().Instantiate("Bench/Film", App().GetScene().Root());
    const auto clip = App().GetResources().Load<VideoClip>("Video/English/Intro");
    if (!object || !clip) {
        state.SkipWithError("The film cannot be shown");
        return;
    }
    object->GetComponent<VideoPlayer>()->SetClip(clip);

    MeasureFrames(state, driver, {});
}

BENCHMARK(IntroFilm)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
