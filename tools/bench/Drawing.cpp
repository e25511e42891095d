// The software renderer on a story scene: a full-screen background, two 500 x 1000 figures and a talk box.

#include "Measuring.h"

#include "engine/assets/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureView.h"

#include <cmath>

namespace Bench {
namespace {

using namespace Engine;

// Left and Right have no picture here and Line has no text. StoryScene fills them in before it
// measures.
constexpr std::string_view kScene = R"({"children": [
    {"name": "Background", "TextureView": {"Picture": "Texture/TitleBackground"}},
    {"name": "Left", "position": [-130, -140], "TextureView": {}},
    {"name": "Right", "position": [130, -140], "TextureView": {}},
    {"name": "Box", "position": [0, -470], "Sprite": {"Name": "talk_box", "Size": [690, 290]}},
    {"name": "Line", "position": [-310, -370], "Label": {"Size": [620, 210], "Pivot": "TopLeft"}}
]})";

constexpr std::string_view kLine = "The lamp had not been lit for years, and still the boats came home by it. "
                                   "Nobody in the village thought that strange, so neither, at first, did I.";

/// An oval with a soft edge, about as full as a standing figure.
std::shared_ptr<const Picture> MakeFigure() {
    Image image{500, 1000};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // 0 in the centre and 1 on the edge of the oval, whose half axes are 250 and 500.
            const float distance = std::hypot(Fraction(x - 250, 250), Fraction(y - 500, 500));
            // The alpha is full up to a distance of 0.975 and falls to 0 at 1, so 0.99 gives about
            // 102 of 255. The product of x and y fills the colour bits, so that neighbouring
            // pixels differ.
            image.pixels.push_back(static_cast<std::uint32_t>(Clamp01((1 - distance) * 40) * 255) << 24 |
                                   (x * y & 0xFFFFFF));
        }
    }
    return std::make_shared<DynamicPicture>("Figure", std::move(image));
}

/// From 0 to 1, once a second.
float Sweep(int frame) {
    // Frame 45 gives 0.75 and frame 60 starts again at 0, so 1 itself is not reached.
    return Fraction(frame % 60, 60);
}

// The base line for the others: a frame in which nothing in the scene changes.
void Still(SceneObject& /*scene*/, int /*frame*/) {}

void Typing(SceneObject& scene, int frame) {
    // Splits the line in two: frame 8 gives "The lamp" and the rest. After the last letter it
    // starts again from nothing.
    const std::size_t shown = frame % kLine.size();
    scene.Find("Line")->GetComponent<Label>()->SetText(std::string(kLine.substr(0, shown)),
                                                       std::string(kLine.substr(shown)));
}

/// The worst that typing can cost: nothing of the frame before can be kept.
void TypingWithFullRepaint(SceneObject& scene, int frame) {
    Typing(scene, frame);
    // The background jumps between 0 and 4 on alternate frames, so the whole window changes each
    // time.
    scene.Find("Background")->SetPosition({static_cast<float>(frame % 2) * 4, 0});
}

void Fading(SceneObject& scene, int frame) {
    for (const char* name : {"Left", "Right"})
        scene.Find(name)->GetComponent<Widget>()->SetAlpha(Sweep(frame));
}

void Sliding(SceneObject& scene, int frame) {
    // Frame 30 puts the figure at -230, halfway to its usual place.
    scene.Find("Left")->SetPosition({Lerp(-330.0F, -130.0F, Sweep(frame)), -140});
}

void Zooming(SceneObject& scene, int frame) {
    // Scales the root of the scene and so everything in it, up to nearly 1.3 times.
    scene.SetScale(Vec2{1, 1} * Lerp(1.0F, 1.3F, Sweep(frame)));
}

/// The argument is the window's size, in percent of 720 x 1280.
void StoryScene(benchmark::State& state, void (*change)(SceneObject&, int)) {
    Playtest::Driver driver({}, FreshDataFolder());
    // Set before the driver opens: 75 becomes a scale of 0.75, a window of 540 x 960.
    driver.GetPlatform().GetRenderer().SetPixelScale(Fraction(static_cast<double>(state.range(0)), 100));
    if (!Open(state, driver))
        return;
    App().Templates().Define("Bench/Story", std::string(kScene));
    SceneObject* scene = App().Templates().Instantiate("Bench/Story", App().GetScene().Root());
    if (!scene) {
        state.SkipWithError("The scene cannot be built");
        return;
    }
    for (const char* name : {"Left", "Right"})
        scene->Find(name)->GetComponent<TextureView>()->SetPicture(MakeFigure());
    // Shows all but the last letter, so that the cases that do not type still draw a full talk
    // box.
    Typing(*scene, static_cast<int>(kLine.size()) - 1);

    MeasureFrames(state, driver, [&](int frame) { change(*scene, frame); });
}

// 300 frames are five whole sweeps, so each window size is measured over the same movement.
void InEachWindow(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("window")->Arg(75)->Arg(100)->Arg(150)->Iterations(300)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(StoryScene, Still, Still)->Apply(InEachWindow);
BENCHMARK_CAPTURE(StoryScene, Typing, Typing)->Apply(InEachWindow);
BENCHMARK_CAPTURE(StoryScene, TypingWithFullRepaint, TypingWithFullRepaint)->Apply(InEachWindow);
BENCHMARK_CAPTURE(StoryScene, Fading, Fading)->Apply(InEachWindow);
BENCHMARK_CAPTURE(StoryScene, Sliding, Sliding)->Apply(InEachWindow);
BENCHMARK_CAPTURE(StoryScene, Zooming, Zooming)->Apply(InEachWindow);

} // namespace
} // namespace Bench
