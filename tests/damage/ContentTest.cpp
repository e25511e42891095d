/*
 * Damages the shipped content at each level, from whole bundles and the index down to single files
 * inside them, and expects the game to cope. ForEachCopy prepares a save and a copy of the content
 * for each seed; the round then spoils that copy, tries to enter and plays at random. Where entry
 * is checked loosely, a refusal passes only if the log complains about it. The last test skips
 * play and builds the damaged templates one by one.
 */
#include "DamageTest.h"
#include "DamagedContent.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/StoryReader.h"

namespace Testing {
namespace {

using namespace Engine;

/// Small ones only: the large ones take the same path, slowly.
constexpr std::array kBundles{"scripts", "shop", "event", "dlc", "manifest"};

// Tells tables from stories and texts by an upper-case first letter in the file name, as in
// "Scripts/SHOP.json". Without a slash, npos + 1 wraps to 0 and the whole path is the name. The
// cast matters because isupper is undefined for negative characters.
bool IsTable(const std::string& path) {
    return std::isupper(static_cast<unsigned char>(path.at(path.rfind('/') + 1))) != 0;
}

class DamagedContentTest : public DamageTest {
protected:
    /// Each round damages a fresh copy of the content, and starts with the save that is then stored.
    void ForEachCopy(int count, const std::function<void(const DamagedContent&)>& round) {
        ForEachSeed(count, [&] {
            // The round before left the game pointing at its own copy, so the original is put back
            // before the save is prepared. The new copy lives only as long as its round.
            UseContent(m_Original);
            PrepareSave(Store(), LivedInSave());
            Quit();
            const DamagedContent content(m_Original);
            UseContent(content.Folder());
            round(content);
        });
    }

    /// Mostly damage that leaves the file readable, since an unreadable one tries only a single path.
    void DamageJson(std::string& json, std::size_t rarity) {
        // Of 100 files, about 2 are emptied, 12 damaged in any way, and 86 changed only in their
        // values.
        if (m_Mutator.OneIn(50))
            json.clear();
        else
            json = m_Mutator.OneIn(8) ? m_Mutator.Anyhow(json, rarity) : m_Mutator.Values(json, rarity);
    }

    void ReadOn(int steps) {
        TapIfThere("UIPopup.OnBtnConfirm");
        Wait(1);
        // The condition counts its own calls: with 200 steps it lets 200 pass and stops at the
        // next. The result is dropped, since a damaged story may end anywhere.
        static_cast<void>(StoryReader(Driver()).ReadUntil([&] { return --steps < 0; }));
    }

    // Taken when the fixture is built, before a round points the platform at a damaged copy.
    const std::filesystem::path m_Original = Platform().ContentFolder();
};

TEST_F(DamagedContentTest, AShippedBundleIsRefusedUntilItIsSoundAgain) {
    ForEachCopy(3, [this](const DamagedContent& content) {
        const std::string bundle = m_Mutator.Pick(kBundles);
        const std::string sound = content.Read(bundle);
        Open();
        // Without this, a good copy in the cache could hide the damage to the shipped file.
        App().GetBundleCache().ClearAllVersions(bundle);
        content.Write(bundle, m_Mutator.Bytes(sound));
        EXPECT_FALSE(TryToEnter());
        EXPECT_TRUE(Complained(bundle));

        // The file is mended while the refusal is still on screen, so confirming it already finds
        // sound bytes.
        content.Write(bundle, sound);
        Tap("UIPopup.OnBtnConfirm");
        EXPECT_TRUE(TryToEnter());
        Play(20);
    });
}

TEST_F(DamagedContentTest, ACachedBundleIsFetchedAgain) {
    ForEachCopy(2, [this](const DamagedContent& content) {
        ReachTitle();
        Quit();
        const std::string bundle = m_Mutator.Pick(kBundles);
        std::filesystem::path cached;
        // A cached file lies in a folder named after its bundle, and is found by that folder
        // alone.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
            if (entry.path().parent_path().filename() == bundle)
                cached = entry.path();
        }
        ASSERT_TRUE(WriteFile(cached, m_Mutator.Bytes(content.Read(bundle)), Durability::Cached));

        // Both outcomes are fine: the bundle is fetched again during this start, or after the
        // player confirms the message. The complaint is due either way.
        if (!TryToEnter()) {
            Tap("UIPopup.OnBtnConfirm");
            EXPECT_TRUE(TryToEnter());
        }
        EXPECT_TRUE(Complained(bundle));
        // Comparing inside EXPECT_TRUE keeps a failure from printing the binary contents.
        EXPECT_TRUE(*ReadFile(cached) == content.Read(bundle));
        Play(20);
    });
}

TEST_F(DamagedContentTest, IndexAndManifest) {
    ForEachCopy(4, [this](const DamagedContent& content) {
        if (m_Mutator.OneIn(2))
            content.Write("BundleData.json", m_Mutator.Anyhow(content.Read("BundleData.json"), 5));
        else
            content.Repack("manifest", [this](const auto&, std::string& list) { list = m_Mutator.Anyhow(list, 12); });
        EXPECT_TRUE(TryToEnter() || Complained());
        Play(40);
    });
}

TEST_F(DamagedContentTest, TheArchiveOfBuiltInResources) {
    ForEachCopy(3, [this](const DamagedContent& content) {
        content.Write(content.kBuiltIn, m_Mutator.Bytes(content.Read(content.kBuiltIn)));
        // With a damaged archive the game may fail to open at all. That is accepted if the error
        // says so, and ends only this round.
        if (const Status opened = Driver().Open(); !opened) {
            EXPECT_THAT(opened.Error(), testing::HasSubstr("content is missing or damaged"));
            return;
        }
        EXPECT_TRUE(TryToEnter() || Complained());
        Play(40);
    });
}

TEST_F(DamagedContentTest, AtlasesPicturesAndSounds) {
    ForEachCopy(2, [this](const DamagedContent& content) {
        // Atlas descriptions are always damaged, as JSON. Pictures, sounds and other binary files
        // are hit half the time, and other JSON files are left alone.
        const auto damage = [this](const std::string& path, std::string& bytes) {
            if (path.starts_with("Atlas/") && !path.ends_with(".png"))
                DamageJson(bytes, 200);
            else if (!path.ends_with(".json") && m_Mutator.OneIn(2))
                bytes = m_Mutator.Bytes(bytes);
        };
        // The atlas is listed twice, which gives it two chances in five.
        content.Repack(m_Mutator.Pick(std::array{"atlas", "atlas", "sound", "shop", "event"}), damage);
        if (m_Mutator.OneIn(2))
            content.Repack(content.kBuiltIn, damage);
        // The result does not matter here: the captures draw whatever came up, even when entry
        // failed.
        TryToEnter();
        Driver().Capture();
        OpenAnything();
        Driver().Capture();
        Play(100);
    });
}

TEST_F(DamagedContentTest, DesignTablesAndTexts) {
    ForEachCopy(6, [this](const DamagedContent& content) {
        content.Repack("scripts", [this](const std::string& path, std::string& json) {
            if (IsTable(path) && m_Mutator.OneIn(2))
                DamageJson(json, m_Mutator.OneIn(2) ? 8 : 40);
        });
        TryToEnter();
        OpenAnything();
        Play(200);
    });
}

TEST_F(DamagedContentTest, AnUnreadableTableIsNamed) {
    ForEachCopy(1, [this](const DamagedContent& content) {
        // Half of a JSON array or object lacks its closing bracket, so no table in the bundle can
        // be read.
        content.Repack("scripts", [](const std::string&, std::string& json) { json.resize(json.size() / 2); });
        TryToEnter();
        for (const char* table : {"SHOP", "ITEM", "VALUE", "DIRECTION_SEQ", "CARD_INFO", "Bundle texts"})
            EXPECT_TRUE(Complained(table));
        OpenAnything();
        Play(100);
    });
}

TEST_F(DamagedContentTest, StoriesAndChats) {
    ForEachCopy(4, [this](const DamagedContent& content) {
        content.Repack("scripts", [this](const std::string& path, std::string& json) {
            // Choices count as story material although their files are named like tables.
            if (!IsTable(path) || path.find("SELECT") != std::string::npos)
                DamageJson(json, 15);
        });
        // The other tables are whole, so nothing excuses a failure to enter, and the round stops
        // there.
        ASSERT_TRUE(TryToEnter());
        if (m_Mutator.OneIn(3)) {
            for (const char* button : {"UILobby.OnTouchDM", "UIDMSlot.OnTouchSlot"})
                TryToOpen(button);
        } else {
            TryToOpen("UILobby.OnTouchEpisode");
            ReadOn(200);
        }
        Play(100);
    });
}

TEST_F(DamagedContentTest, TemplatesThemeAndSettings) {
    ForEachCopy(6, [this](const DamagedContent& content) {
        content.Repack(content.kBuiltIn, [this](const std::string& path, std::string& json) {
            // Few of them, or the game would seldom get as far as the lobby.
            if (path.ends_with(".json") && m_Mutator.OneIn(path.find("/Shared/") == std::string::npos ? 12 : 100))
                DamageJson(json, 40);
        });
        TryToEnter();
        OpenAnything();
        Play(150);
    });
}

/// Random play meets only a few templates in a round. This builds and draws them all.
TEST_F(DamagedContentTest, EveryTemplateIsDrawnOrRefused) {
    ForEachSeed(1, [this] {
        EnterLobby(LivedInSave());
        for (const std::string& path : App().GetResources().List("Prefabs/UI/")) {
            if (path.find("/Scenes/") != std::string::npos)
                continue;
            // Each template replaces the one before under the same name, which is also the name
            // the complaint must carry.
            App().Templates().Define("Damaged", m_Mutator.Anyhow(App().GetResources().Load<TextAsset>(path)->text, 25));
            const Handle<SceneObject> built = App().Templates().Instantiate("Damaged", App().GetScene().Root());
            EXPECT_TRUE(built || Complained("Template Damaged: "));
            if (!built)
                continue;
            RunFrames(5);
            App().Draw();
            // The handle is tested again because a damaged template may have removed its own
            // object during the five frames.
            if (built)
                built->DestroyNow();
        }
    });
}

} // namespace
} // namespace Testing
