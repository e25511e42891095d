// The engine's side of bundles, tested here because it takes the packer to make one.

#include "engine/assets/BundleCache.h"

#include "engine/assets/AtlasFile.h"
#include "engine/base/Files.h"
#include "engine/json/Mapper.h"
#include "engine/net/WebClient.h"
#include "pack/output/ZipWriter.h"
#include "support/LogTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Keeps one shipped bundle and the version that describes it. Ship replaces both, Load runs a
// request to its end, and the cached copy lies in a folder named after the bundle, under its hash.
class BundleCacheTest : public Testing::LogTest {
protected:
    BundleCacheTest() { Ship({{"Scripts/SHOP.json", "[\"lantern\"]"}}); }

    // The version is built anew from the bytes, which also drops the checksum of an earlier one. A
    // test that wants a checksum has to set it after this.
    void Ship(const Pack::Products::Files& files) {
        m_Bytes = *Pack::MakeZip(files);
        m_Version = {"scripts", Hash128::Of(m_Bytes)};
        ASSERT_TRUE(WriteFile(m_Folder / "shipped", m_Bytes));
    }

    std::shared_ptr<BundleRequest> Load(const std::string& address) {
        auto request = m_Cache.Load(address, m_Version);
        // Nothing runs in the background here: the loop has to poll the web client too, or a
        // download would get no further.
        while (!request->Poll())
            m_Web.Poll();
        return request;
    }
    std::shared_ptr<BundleRequest> Load() { return Load(FileUrl(m_Folder / "shipped")); }
    bool IsCached() const { return m_Cache.IsCached(m_Version.name, m_Version.hash); }

    std::filesystem::path CachedFile() const { return m_Folder / "cache/scripts" / m_Version.hash.ToString(); }
    // The two words are equally long, so the archive keeps its layout and only a check of the
    // content can notice. This works because the archive holds the text uncompressed.
    void DamageCachedText() const { ASSERT_TRUE(WriteFile(CachedFile(), ReplaceAll(m_Bytes, "lantern", "lectern"))); }

    // The cache is built from the folder and the client, so both must be declared before it.
    Testing::TempFolder m_Folder;
    WebClient m_Web;
    BundleCache m_Cache{m_Folder / "cache", m_Web};
    std::string m_Bytes;
    BundleVersion m_Version;
};

TEST_F(BundleCacheTest, EachVersionIsFetchedOnce) {
    Testing::LoopbackServer server;
    server.Answer("/scripts", {.body = m_Bytes});
    m_Version.crc = Crc32(m_Bytes);
    EXPECT_FALSE(IsCached());
    ASSERT_TRUE(Load(server.Url("/scripts"))->Bundle());
    const auto bundle = Load(server.Url("/scripts"))->Bundle();
    EXPECT_EQ(server.Requests().size(), 1U);

    Ship({{"Scripts/SHOP.json", "[]"}});
    EXPECT_FALSE(IsCached());
    EXPECT_EQ(Load()->Bundle()->Load<TextAsset>("Scripts/SHOP.json")->text, "[]");

    EXPECT_TRUE(m_Cache.ClearAllVersions("scripts"));
    EXPECT_FALSE(m_Cache.ClearAllVersions("scripts"));
    // A bundle that is still held stays readable after its file has been cleared from the cache.
    EXPECT_EQ(bundle->Load<TextAsset>("Scripts/SHOP.json")->text, "[\"lantern\"]");
}

TEST_F(BundleCacheTest, NothingWrongIsKept) {
    EXPECT_THAT(Load(FileUrl(m_Folder / "absent"))->Error(), HasSubstr("absent"));
    // The checksum is wrong while the hash is right; the next case has it the other way round.
    m_Version.crc = 1;
    EXPECT_THAT(Load()->Error(), HasSubstr("arrived damaged"));
    m_Version = {"scripts", Hash128::Of("another version")};
    EXPECT_THAT(Load()->Error(), HasSubstr("arrived damaged"));
    EXPECT_TRUE(std::filesystem::is_empty(m_Folder / "cache/scripts"));

    // As a folder name this would lead from the cache up to the test's own folder, and clearing it
    // would take the shipped file along.
    m_Version = {"..", Hash128::Of(m_Bytes)};
    EXPECT_FALSE(Load()->Bundle());
    EXPECT_FALSE(m_Cache.ClearAllVersions(".."));
    EXPECT_TRUE(FileExists(m_Folder / "shipped"));
}

TEST_F(BundleCacheTest, ACachedBundleThatWasWrittenToIsCheckedAgain) {
    ASSERT_TRUE(Load()->Bundle());
    // The same bytes under a new write time must pass the check, so a touched file is not refused
    // for its time alone.
    ASSERT_TRUE(WriteFile(CachedFile(), m_Bytes));
    EXPECT_TRUE(Load()->Bundle());
    DamageCachedText();
    EXPECT_THAT(Load()->Error(), HasSubstr("is damaged"));
}

TEST_F(BundleCacheTest, SilentDamageIsFoundOnReadingAndTheBundleFetchedAgain) {
    ASSERT_TRUE(Load()->Bundle());
    const auto time = std::filesystem::last_write_time(CachedFile());
    DamageCachedText();
    // With its old time back, the file opens without a full check. Reading the text then finds the
    // damage, and the load after that fetches a good copy.
    std::filesystem::last_write_time(CachedFile(), time);

    ExpectLog("Scripts/SHOP.json in");
    EXPECT_FALSE(Load()->Bundle()->Load<TextAsset>("Scripts/SHOP.json"));
    EXPECT_TRUE(Load()->Bundle()->Load<TextAsset>("Scripts/SHOP.json"));
}

TEST_F(BundleCacheTest, MalformedAssetsAreNamedAndGiveNothing) {
    const std::string dot = EncodePng({.width = 1, .height = 1, .pixels = {0}});
    // The page is declared as 4 by 4, but the picture is 1 by 1. At x=1 the sprite would end at 5,
    // outside the declared page; at x=0 it fits, so the atlas loads and the fault shows only when
    // the pixels are asked for.
    const auto atlasOf = [](int x) {
        return ToJsonText(AtlasFile{{{"Dot.png", 4, 4}}, {{"s", {.x = x, .width = 4, .height = 4}}}});
    };
    Ship({{"Dot.png", dot}, {"Text.png", "text"}, {"Outside.asset", atlasOf(1)}, {"Shrunk.asset", atlasOf(0)}});
    const auto bundle = Load()->Bundle();

    EXPECT_FALSE(bundle->Load<TextAsset>("Dot.png"));
    ExpectLog("Text.png in");
    EXPECT_FALSE(bundle->Load<Picture>("Text.png"));
    ExpectLog("lies outside its page");
    EXPECT_FALSE(bundle->Load<Atlas>("Outside.asset"));
    ExpectLog("not of the size");
    EXPECT_FALSE(bundle->Load<Atlas>("Shrunk.asset")->Find("s")->page->Pixels());
}

} // namespace
} // namespace Engine
