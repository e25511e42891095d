/*
 * Checks touch picking, the draw order of particles, fonts by language, the voice channel and the
 * reading of shipped files. Where a scene is needed, it is built from a few lines of JSON in which
 * components name other objects by path: "." is the object itself and "../Card" its sibling.
 */
#include "FrameworkTest.h"

#include "engine/animation/Particles.h"
#include "engine/widgets/TouchBox.h"
#include "framework/assets/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "framework/ui/RenderQueueController.h"
#include "framework/util/UtilManager.h"

namespace {

using SmallComponentsTest = Testing::FrameworkTest;

TEST_F(SmallComponentsTest, APinnedBoxIsPickedWhereItWasHoweverFarItsCarrierScrolls) {
    SceneObject& list = Build(R"({"tag": "List", "Panel": {}, "TouchBox": {"Size": [100, 100]},
                                  "FixedBoxCollider": {"ScrollView": ".", "BoxCollider": "."}})");
    // The carrier moves by 400, yet the box is still hit at (360, 640) and not at (360, 1040). The
    // frame gives the FixedBoxCollider its chance to make up for the move.
    list.SetPosition({0, 400});
    RunFrames(1);
    EXPECT_EQ(UtilManager::GetTouchObject(Vec2{360, 640}, "List"), &list);
    EXPECT_EQ(UtilManager::GetTouchObject(Vec2{360, 640}, "Other"), nullptr);
    EXPECT_EQ(UtilManager::GetTouchObject(Vec2{360, 1040}), nullptr);
}

TEST_F(SmallComponentsTest, ParticlesFollowTheirWidgetsDepthUntilTheyAreLetGo) {
    SceneObject& root = Build(R"({"Panel": {"Depth": 3}, "children": [
        {"name": "Card", "Label": {}},
        {"name": "Glow", "Particles": {}, "RenderQueueController": {"Widget": "../Card", "Renderer": "."}}]})");
    const Particles& glow = *root.Find("Glow")->GetComponent<Particles>();
    root.GetComponent<Panel>()->SetDepth(8);
    RunFrames(1);
    // The label takes the depth of its panel, and the controller passes it on when a frame runs,
    // so the change from 3 to 8 reaches the particles.
    EXPECT_EQ(glow.GetDrawOrder().value().depth, 8);

    // With no widget to follow, the draw order is emptied and does not stay at 8.
    glow.Object().GetComponent<RenderQueueController>()->UpdateController(nullptr, {});
    RunFrames(1);
    EXPECT_FALSE(glow.GetDrawOrder());
}

TEST_F(SmallComponentsTest, ALabelChangesItsFontInEveryLanguageButEnglish) {
    // Each call builds a new label, so the language set at that moment decides the font.
    const auto font = [this] {
        const SceneObject& label = Build(R"({"Label": {}, "FontDependency": {"Label": ".", "Font": "serif"}})");
        return label.GetComponent<Label>()->Font();
    };
    EXPECT_EQ(font(), "sans");
    LocalizationSettings::SaveData(SystemLanguage::Korean);
    EXPECT_EQ(font(), "serif");
}

TEST_F(SmallComponentsTest, AVoiceNeedsItsChannelAndTellsItsLength) {
    LoadBundles();
    SoundManager& sound = SoundManager::Instance();
    // Takes the voice from the effects folder, so the bundle needs no recording of its own for
    // this test.
    sound.SetVoiceRootPath("Sound/Effect/");
    // Boot sets up no voice channel, so the length is 0 although the same file plays below.
    EXPECT_EQ(sound.PlayVoice(kBUNDLE_NAME::Sound, "Bell", ".wav"), 0);

    Build(R"({"tag": "Voice", "AudioSource": {}})");
    sound.SetAudioSourceForVoiceTag("Voice");
    EXPECT_GT(sound.PlayVoice(kBUNDLE_NAME::Sound, "Bell", ".wav"), 0);
    EXPECT_TRUE(sound.IsPlayVoice());
    sound.StopVoice();
    EXPECT_FALSE(sound.IsPlayVoice());
}

TEST_F(SmallComponentsTest, AShippedFileIsReadAndAMissingOneIsEmpty) {
    std::map<std::string, std::string> texts;
    // The callback copies the path, because it may run after the loop variable has gone.
    for (const std::string path : {"Android/BundleData.json", "Missing"})
        ResourceManager::Instance().LoadStreamingAssetsToString(path,
                                                                [&, path](const auto& text) { texts[path] = text; });
    // A missing file has to call back too, with an empty text. Without that entry the map would
    // stay at one and the wait would not be met.
    WaitInRealTime([&] { return texts.size() == 2; });
    EXPECT_THAT(texts["Android/BundleData.json"], testing::HasSubstr("MANIFEST_NAME"));
    EXPECT_EQ(texts["Missing"], "");
}

} // namespace
