/*
 * Takes the bundle manager through checking an index, downloading, loading and disposing, once
 * with files beside the game and once with a server. SetUp publishes three bundles to both places,
 * and the helpers pick the local or the server call from the test parameter. Answers come later
 * through a callback that collects them in m_Answers, and Await hands them over and empties the
 * list. Each test checks the index before it downloads or loads, because that request also
 * initializes the manager and finds out what is needed.
 */
#include "FrameworkTest.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "framework/assets/BundleManager.h"
#include "framework/assets/ResourceManager.h"
#include "pack/output/ZipWriter.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BundleManager::kRESULT_TYPE;
using Answers = std::vector<BundleManager::kRESULT_TYPE>;

enum class Road { Local, Server };

/// Three small bundles, both beside the game and on a server.
class BundleManagerTest : public Testing::FrameworkTest, public testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        // The game's own archives are linked into the temporary folder, so it can start from there
        // while the tests add and damage bundles without touching the real content. UseContent
        // must come before Boot for the same reason.
        for (const std::string_view name : {Resources::kArchiveName, Resources::kFontsName})
            std::filesystem::create_symlink(Platform().ContentFolder() / name, m_Content / name);
        UseContent(m_Content.Path());
        Boot();
        for (const char* name : {"scripts", "atlas", "shop"})
            PublishBundle(name, "first");
    }

    // Writes the same bytes for both roads: a file below StreamingAssets and an answer under
    // /AOS/7/, where 7 is the version that RequestIndex passes on.
    void Publish(const std::string& file, const std::string& bytes) {
        ASSERT_TRUE(WriteFile(m_Content / "StreamingAssets" / "Android" / file, bytes, Durability::Cached));
        m_Server.Answer("/AOS/7/" + file, {.body = bytes});
    }
    void PublishManifest(const std::string& text) {
        const std::string zip = *Pack::MakeZip({{std::string(BundleManifest::kAssetName), text}});
        Publish("manifest", zip);
        // The index holds the hash of the zipped manifest, and the manifest holds the hash of each
        // bundle. A changed bundle therefore changes both, and a check can notice it from the
        // index. "scripts" has no size here, which the tests see as 0.
        Publish("BundleData.json", R"({"MANIFEST_NAME": "manifest", "BUNDLE_SIZE": {"atlas": 1048576, "shop": 2097152},
                                       "HASH": ")" +
                                       Hash128::Of(zip).ToString() + "\"}");
    }
    void PublishBundle(const std::string& name, const std::string& note) {
        const std::string& zip = m_Bytes[name] = *Pack::MakeZip({{"note.json", name + " " + note}});
        Publish(name, zip);
        // A bundle published again gets a new hash in its existing entry, so the manifest never
        // lists a name twice.
        const auto listed = std::ranges::find(m_Manifest.bundles, name, &BundleManifest::Bundle::name);
        if (listed == m_Manifest.bundles.end())
            m_Manifest.bundles.push_back({name, Hash128::Of(zip)});
        else
            listed->hash = Hash128::Of(zip);
        PublishManifest(m_Manifest.ToText());
    }
    void DamageCached(std::string_view name) {
        // Cached files are found by the folder that holds them, which has the bundle's name.
        // Cutting them to 10 bytes leaves them in place but unreadable.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            if (entry.path().parent_path().filename() == name)
                std::filesystem::resize_file(entry.path(), 10);
        }
    }

    static BundleManager& Bundles() { return BundleManager::Instance(); }
    static bool IsLocal() { return GetParam() == Road::Local; }
    static std::string Note(kBUNDLE_NAME bundle) {
        return ResourceManager::LoadBundleJson(bundle, "note").value_or("");
    }

    void RequestIndex() {
        const auto onAnswer = [this](BundleManager::kRESULT_TYPE answer) {
            m_Answers.push_back(answer);
            // The callback is taken out before it runs, so it is called for one answer only and
            // may itself request the index again.
            Invoke(std::exchange(m_OnNextAnswer, nullptr));
        };
        Bundles().Initialization(m_Server.Url("/AOS/7"), 7);
        IsLocal() ? Bundles().ReqBundleDataFromLocal("BundleData.json", onAnswer)
                  : Bundles().ReqBundleDataFromServer("BundleData.json", onAnswer);
    }
    /// Waits for that many answers, and a while longer for any that should not come.
    Answers Await(std::size_t count) {
        // The server answers in real time while the game's clock is stepped, so game time alone
        // could run out before an answer arrives.
        WaitInRealTime([&] {
            Wait(0.5);
            return m_Answers.size() >= count;
        });
        Wait(5);
        return std::exchange(m_Answers, {});
    }
    Answers Check() {
        RequestIndex();
        return Await(1);
    }
    Answers Download(std::size_t count) {
        IsLocal() ? Bundles().ReqBundleDownloadFromLocal() : Bundles().ReqBundleDownloadFromServer();
        return Await(count);
    }
    Answers Load(std::size_t count) {
        IsLocal() ? Bundles().ReqBundleLoadFromLocal() : Bundles().ReqBundleLoadFromServer();
        return Await(count);
    }
    void Install() {
        ASSERT_THAT(Check(), ElementsAre(NeedToAll));
        ASSERT_THAT(Download(3), ElementsAre(ProceedToTheNext, ProceedToTheNext, ProceedToTheNext));
        // Disposing drops what is loaded and leaves the cache on disk, which is the state of the
        // next start.
        Bundles().DisposeObject();
    }

    Testing::TempFolder m_Content;
    Testing::LoopbackServer m_Server;
    BundleManifest m_Manifest;
    std::map<std::string, std::string> m_Bytes;
    Answers m_Answers;
    Action m_OnNextAnswer;
};

TEST_P(BundleManagerTest, InstallsOnceAndThenFetchesOnlyWhatChanged) {
    // Checking installs nothing, so the check inside Install gives the same answer again.
    EXPECT_THAT(Check(), ElementsAre(NeedToAll));
    EXPECT_THAT(Bundles().GetDownloadSizes(), ElementsAre(1048576, 2097152, 0));
    // 1048576 + 2097152 + 0 bytes are 3 MiB, shown with two decimals.
    EXPECT_EQ(Bundles().GetDownloadSizeToString(), "3.00");
    Install();
    EXPECT_FALSE(Bundles().HasBundle(kBUNDLE_NAME::Shop));
    EXPECT_THAT(Check(), ElementsAre(None));

    PublishBundle("atlas", "second");
    // Only the hash of "atlas" has changed, so one bundle is downloaded and the other two are
    // loaded from the cache. That makes three answers in all.
    EXPECT_THAT(Check(), ElementsAre(NeedToPart));
    EXPECT_THAT(Download(1), ElementsAre(ProceedToTheNext));
    EXPECT_THAT(Load(2), ElementsAre(ProceedToTheNext, ProceedToTheNext));
    EXPECT_EQ(Note(kBUNDLE_NAME::Atlas), "atlas second");
    EXPECT_EQ(Note(kBUNDLE_NAME::Shop), "shop first");

    // The cache remembers the address a file was fetched from, and on the local road there is none
    // to remember.
    EXPECT_EQ(BundleManager::GetCachingBundleInfo(7, "manifest"), IsLocal() ? "" : m_Server.Url("/AOS/7/manifest"));
    BundleManager::ClearCache(7);
    EXPECT_EQ(BundleManager::GetCachingBundleInfo(7, "manifest"), "");
}

TEST_P(BundleManagerTest, AChainStopsAtATruncatedOrFailedDownloadAndTheRetryQueuesNothingTwice) {
    ExpectLog("atlas, Clear Bundle = False");
    AllowLog("did not load");
    // Only the published bytes are cut. The manifest still lists the hash of the whole bundle, so
    // the file cannot pass for a complete one.
    Publish("atlas", m_Bytes["atlas"].substr(0, 40));
    m_Server.Answer("/AOS/7/atlas", {.body = m_Bytes["atlas"].substr(0, 40), .missingBytes = 100});
    Check();
    // "scripts" arrives, "atlas" fails and the chain ends there, so "shop" is not requested. The
    // count of requests further down confirms it.
    EXPECT_THAT(Download(2), ElementsAre(ProceedToTheNext, Error));

    std::filesystem::remove(m_Content / "StreamingAssets/Android/atlas");
    m_Server.Answer("/AOS/7/atlas", {.status = 503});
    // "scripts" is in the cache from the first attempt, so only a part is needed now.
    EXPECT_THAT(Check(), ElementsAre(NeedToPart));
    EXPECT_THAT(Download(1), ElementsAre(Error));
    EXPECT_EQ(std::ranges::count(m_Server.Requests(), "/AOS/7/shop", &Testing::LoopbackServer::Request::path), 0);

    Publish("atlas", m_Bytes["atlas"]);
    EXPECT_THAT(Check(), ElementsAre(NeedToPart));
    // "atlas" and "shop" remain to be downloaded and "scripts" to be loaded. Entries left over
    // from the two failed attempts would make these numbers larger.
    EXPECT_EQ(Bundles().GetDownloadPacketCount(), 2);
    EXPECT_EQ(Bundles().GetLoadPacketCount(), 1);
    EXPECT_THAT(Download(2), ElementsAre(ProceedToTheNext, ProceedToTheNext));
}

TEST_P(BundleManagerTest, ADamagedCacheGivesErrorAndTheRetryHealsIt) {
    Install();
    AllowLog("did not load");
    ExpectLog("manifest, Clear Bundle = True");
    ExpectLog("atlas, Clear Bundle = True");
    DamageCached("manifest");
    DamageCached("atlas");

    // The first check fails on the damaged manifest and clears it from the cache, and the second,
    // started from inside the callback, fetches it anew.
    m_OnNextAnswer = [this] { RequestIndex(); };
    RequestIndex();
    EXPECT_THAT(Await(2), ElementsAre(Error, None));
    // The check answered None although "atlas" is damaged, because the damage is only noticed on
    // loading. That failure clears the bundle, so the next check asks for it again.
    EXPECT_THAT(Load(2), ElementsAre(ProceedToTheNext, Error));

    EXPECT_THAT(Check(), ElementsAre(NeedToPart));
    EXPECT_THAT(Download(1), ElementsAre(ProceedToTheNext));
    EXPECT_EQ(Note(kBUNDLE_NAME::Atlas), "atlas first");
}

TEST_P(BundleManagerTest, ItCanBeDisposedFromItsOwnCallback) {
    Check();
    // The manager is disposed while its own download chain is calling back. Bundles() is asked
    // again for the new request, and the old chain must not go on: one download and one check give
    // exactly two answers.
    m_OnNextAnswer = [this] {
        Bundles().DisposeObject();
        RequestIndex();
    };
    EXPECT_THAT(Download(2), ElementsAre(ProceedToTheNext, NeedToPart));
    EXPECT_EQ(Bundles().GetDownloadPacketCount(), 2);
}

TEST_P(BundleManagerTest, AMalformedIndexOrManifestGivesError) {
    ExpectLog("The bundle index cannot be read");
    // The default hash has the proper 32 digits, so the cases that vary the name can fail only
    // because of the name. Names with a slash would lead out of the bundle's folder.
    const auto index = [](const std::string& name, const std::string& hash = std::string(32, '0')) {
        return R"({"MANIFEST_NAME": ")" + name + R"(", "HASH": ")" + hash + "\"}";
    };
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("[]"), index(""),
                                    index("../store.db"), index("a/b"), index("manifest", "xyz")}) {
        Publish("BundleData.json", text);
        EXPECT_THAT(Check(), ElementsAre(Error)) << text;
    }

    // The first letter is left out so that the text matches with either a capital or a small m.
    AllowLog("anifest");
    const auto listing = [](const char* name) { return BundleManifest{{{name, {}}}}.ToText(); };
    // A manifest that cannot be parsed, one without bundles and two with unusable names. None of
    // them may leave sizes from an earlier check behind.
    for (const std::string& text : {std::string("{"), BundleManifest().ToText(), listing("../x"), listing("")}) {
        PublishManifest(text);
        EXPECT_THAT(Check(), ElementsAre(Error)) << text;
        EXPECT_THAT(Bundles().GetDownloadSizes(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, BundleManagerTest, testing::Values(Road::Local, Road::Server),
                         [](const auto& test) { return test.param == Road::Local ? "Local" : "Server"; });

} // namespace
