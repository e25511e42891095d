/*
 * Builds a small scene and points the framework's singletons at it before a test begins. Boot
 * comes first, and LoadBundles adds the bundled content for the tests that need it. Both leave
 * their results in the singletons, so nothing is handed back to the test.
 */
#include "FrameworkTest.h"

#include "framework/Components.h"
#include "framework/assets/BundleManager.h"
#include "framework/assets/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"

namespace Testing {

FrameworkTest::FrameworkTest()
    : GameTest({.registerComponents = RegisterFrameworkComponents,
                .activeScreens = [] { return Screens().ActiveScreens(); }}) {}

void FrameworkTest::Boot() {
    // The tags written here are the ones handed to the managers below, so both places have to
    // change together.
    Build(R"({"children": [{"name": "Root", "tag": "UIRoot"},
                           {"name": "Music", "tag": "Music", "AudioSource": {}},
                           {"name": "Effects", "tag": "Effects", "AudioSource": {}}]})");
    Screens().SetDefaultScreenSize(720, 1280);
    Screens().SetUIRootTag("UIRoot");
    Pools().Initialization("UIRoot");
    TextManager::Instance().LoadLocalTextFile("Scripts/STRING_LOCAL");

    SoundManager& sound = SoundManager::Instance();
    sound.SetAudioSourceForBGMTag("Music");
    sound.SetAudioSourceForEffectTag("Effects");
    sound.SetBGMRootPath("Sound/BGM/");
    sound.SetEffectRootPath("Sound/Effect/");
    sound.Initialization();
    Start();
}

void FrameworkTest::LoadBundles() {
    ResourceManager::Instance().SetResourceLoadType(true);
    ResourceManager::Instance().SetBundleAtlasDirectory("Atlas");

    BundleManager& bundles = BundleManager::Instance();
    // The callback shares ownership of the counter, so an answer that comes after this function
    // has returned still has somewhere to write.
    const auto answers = std::make_shared<std::size_t>();
    bundles.ReqBundleDataFromLocal(BundleManager::kIndexFileName, [answers](auto /*result*/) { ++*answers; });
    WaitUntil([&] { return *answers == 1; });
    bundles.ReqBundleDownloadFromLocal();
    // The callback given with the index request also hears each bundle. With three bundle names
    // the wait would end at 4: one answer for the index and three for the bundles.
    WaitUntil([&] { return *answers == 1 + kEnumMembers<kBUNDLE_NAME>.size(); });
    TextManager::Instance().LoadBundleTextFile(kBUNDLE_NAME::Scripts, "Scripts/STRING_SERVER.json");
}

std::vector<std::string> FrameworkTest::TakeEffects() {
    HeadlessAudio& audio = Platform().GetAudio();
    // Copied before the next line empties the platform's list.
    std::vector<std::string> effects(audio.Effects().begin(), audio.Effects().end());
    audio.ForgetEffects();
    return effects;
}

} // namespace Testing
