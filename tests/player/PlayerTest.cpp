/*
 * Brings the game up to the point where a player could sign in, and notes what it reports from
 * then on. SetUp starts the application, loads bundles and texts, sets the clock and the server
 * data, and connects the listeners last. Tests then call SignInAs and compare the notes collected
 * through Hear.
 */
#include "PlayerTest.h"

#include "engine/json/JsonTree.h"
#include "framework/Components.h"
#include "framework/assets/AssetBundleConstants.h"
#include "framework/assets/BundleManager.h"
#include "framework/assets/ResourceManager.h"
#include "framework/core/GameManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/TextManager.h"

namespace Testing {

PlayerTest::PlayerTest()
    : GameTest({.registerComponents = RegisterFrameworkComponents,
                .activeScreens = [] { return GameManager::Instance().ActiveScreens(); }}) {}

void PlayerTest::SetUp() {
    Start();
    SoundManager::Instance().SetEffectRootPath("Sound/Effect/");
    LoadBundles();
    TextManager::Instance().LoadLocalTextFile("Scripts/STRING_LOCAL");
    TextManager::Instance().LoadBundleTextFile(kBUNDLE_NAME::Scripts, "Scripts/STRING_SERVER.json");

    // The clock is set before the server data is requested, so that the game's time starts from
    // kNow.
    Platform().GetClock().SetUtcMilliseconds(kNow);
    Network().ReqGetServerDataLocal({}, {});
    Tables().LoadBundleResource();
    // Subscribing comes last so that nothing raised during loading is noted.
    Listen();
}

void PlayerTest::LoadBundles() {
    ResourceManager::Instance().SetResourceLoadType(true);
    ResourceManager::Instance().SetBundleTargetDirectory(AssetBundleConstants::Instance().BundleTargetDirectory);
    BundleManager& bundles = BundleManager::Instance();
    bundles.ReqBundleDataFromLocal(BundleManager::kIndexFileName, [&bundles](BundleManager::kRESULT_TYPE result) {
        // The download is started only if the index reports that everything is needed. The wait
        // below ends once the scripts, which the texts and tables are read from, are there.
        if (result == BundleManager::kRESULT_TYPE::NeedToAll)
            bundles.ReqBundleDownloadFromLocal();
    });
    WaitInRealTime([&] { return bundles.HasBundle(kBUNDLE_NAME::Scripts); });
    bundles.DisposePacket();
}

void PlayerTest::Listen() {
    const auto listen = [this](auto& event, auto listener) { m_Listeners.push_back(event.Subscribe(listener)); };
    listen(Network().OnPacket, [this](const Json& packet) {
        // Packets without a log are passed over, since they have no name to note.
        if (packet.contains("LOG") && !packet["LOG"].is_null())
            Hear(packet["LOG"]["NAME"]);
    });

    PlayerEvents& fronts = PlayerEvents::Instance();
    listen(fronts.OnNewUser, [this] { Hear("new user"); });
    listen(fronts.OnRubyUsed, [this](kUSE_RUBY_TYPE use) { Hear("rubies for " + EnumName(use)); });
    listen(fronts.OnPurchased, [this](const SHOP_DATA& row) { Hear(Format("bought {0}", row.CODE)); });
    listen(fronts.OnOfferwallRewarded, [this] { Hear("offerwall"); });
    listen(fronts.OnAdCounted, [this](bool isVideo, bool isComplete) {
        Hear(Format("{0} {1}", isVideo ? "video" : "interstitial", isComplete ? "completed" : "shown"));
    });
    listen(fronts.OnAdsIgnore, [this](bool ignore) {
        // Only switching the ads off is noted; a report that they are on leaves no trace.
        if (ignore)
            Hear("ads off");
    });
}

void PlayerTest::SignInAs(const GAME_DATA& record) {
    PrepareSave(Store(), record);
    Network().ReqSignIn(kLOGIN_TYPE::Guest);
    // Signing in raises events of its own. They are dropped here so that a test sees just what its
    // own steps cause.
    m_Heard.clear();
}

void PlayerTest::SetGameTime(std::int64_t time) {
    // Moves the server time by the distance from now to the wanted time. As both are local, the
    // zone offset cancels out, and the device clock is not touched.
    Network().SetServerTime(Network().ServerTime() + time - GameTime::Now());
}

} // namespace Testing
