#include "StoryTest.h"

#include "engine/assets/AssetArchive.h"
#include "engine/base/Files.h"
#include "engine/json/JsonTree.h"
#include "engine/storage/KeyValueStore.h"
#include "pack/output/ZipWriter.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBundleFolder = "StreamingAssets/Android";
constexpr int kFirstLabelIndex = 1000;

class AchievementList : public Engine::Achievements {
public:
    explicit AchievementList(std::vector<std::string>& reported) : m_Reported(reported) {}

    bool IsAvailable() const override { return true; }
    bool IsSignedIn() const override { return true; }
    void ReportProgress(std::string_view id, double /*percent*/, const DoneCallback& onDone) override {
        m_Reported.emplace_back(id);
        Invoke(onDone, true);
    }

private:
    std::vector<std::string>& m_Reported;
};

} // namespace

StoryTest::StoryTest() {
    Platform().UseStandIn<AchievementList>(m_Achievements);
}

std::string& StoryTest::Script(const std::string& path) {
    if (m_Scripts.empty()) {
        const auto bundle = AssetArchive::Open(Platform().ContentFolder() / kBundleFolder / "scripts");
        for (const std::string& file : (*bundle)->Paths())
            m_Scripts[file] = (*bundle)->Load<TextAsset>(file)->text;
    }
    return m_Scripts[path];
}

void StoryTest::Remove(const std::string& path) {
    EXPECT_NE(Script(path), "") << "There is no " << path;
    m_Scripts.erase(path);
}

void StoryTest::Rewrite(int episode, std::string_view lines, std::string_view options) {
    for (const Json& row : Json::parse(Script("Scripts/DIRECTION_SEQ.json"))) {
        if (row["INDEX"] == episode)
            Rewrite(row["DIRECTION_FILE"].get<std::string>(), lines, options);
    }
}

void StoryTest::Rewrite(const std::string& file, std::string_view lines, std::string_view options) {
    Json direction = Json::parse(lines);
    Json choices = Json::parse(Script("Scripts/SELECT.json"));
    Json texts = Json::array();

    int index = 0;
    for (Json& line : direction) {
        line["INDEX"] = index = line.value("INDEX", index + 1);
        texts.push_back({{"INDEX", index}, {"SCRIPT", line.value("say", "")}});
    }
    direction[0].emplace("BG", "kitchen");
    index = kFirstLabelIndex;
    for (Json option : Json::parse(options)) {
        option["INDEX_BUTTON"] = ++index;
        texts.push_back({{"INDEX", index}, {"SCRIPT", option["say"]}});
        choices.push_back(option);
    }

    Script("Scripts/" + file + ".json") = direction.dump();
    Script("Scripts/English/" + file + ".json") = texts.dump();
    Script("Scripts/SELECT.json") = choices.dump();
    m_Scripts.erase("Scripts/ChineseSimplified/" + file + ".json");
}

void StoryTest::PackScripts() {
    const fs::path shipped = Platform().ContentFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path link = m_Content / entry.path().lexically_relative(shipped);
        if (entry.is_directory())
            fs::create_directory(link);
        else
            fs::create_symlink(entry.path(), link);
    }
    const fs::path bundles = m_Content / kBundleFolder;
    const auto replace = [&bundles](std::string_view file, const std::string& bytes) {
        fs::remove(bundles / file);
        EXPECT_TRUE(WriteFile(bundles / file, bytes, Durability::Cached));
        return Hash128::Of(bytes);
    };

    // The index vouches for the manifest, and the manifest for the bundles.
    BundleManifest manifest =
        *(*AssetArchive::Open(bundles / "manifest"))->Load<BundleManifest>(BundleManifest::kAssetName);
    std::ranges::find(manifest.bundles, "scripts", &BundleManifest::Bundle::name)->hash =
        replace("scripts", *Pack::MakeZip(m_Scripts));
    const Pack::Products::Files manifestFiles{{std::string(BundleManifest::kAssetName), manifest.ToText()}};
    Json index = Json::parse(*ReadFile(bundles / "BundleData.json"));
    index["HASH"] = replace("manifest", *Pack::MakeZip(manifestFiles)).ToString();
    replace("BundleData.json", index.dump());
    UseContent(m_Content.Path());
}

void StoryTest::Enter(GAME_DATA save) {
    if (!m_Scripts.empty())
        PackScripts();
    Store().SetInt("Tutorial", 1);
    save.UNLOCK_CHAPTER_INDEX = kLastEpisode + 1;
    if (save.LAST_EPISODE_INDEX > 0) {
        EnterLobby(save);
        return;
    }
    save.ATTENDANCE_DT = Now();
    PrepareSave(Store(), save);
    PassTitle();
}

void StoryTest::Play(int episode, GAME_DATA save) {
    save.LAST_EPISODE_INDEX = episode - 1;
    Enter(save);
    if (episode != Constants::kPROL_INDEX)
        StartNext();
    Begin();
}

void StoryTest::Begin() {
    WaitFor("UIEntryEffect");
    WaitForClose("UIEntryEffect");
}

void StoryTest::ReadTo(std::string_view screen, Where where) {
    if (const auto read = StoryReader(Driver()).ReadTo(screen); !read)
        Abort(read.message(), where);
}

void StoryTest::ReadToText(std::string_view text, Where where) {
    if (const auto read = StoryReader(Driver()).ReadUntil([&] { return Sees(text) && !Story().IsEffectProgress(); });
        !read)
        Abort(read.message(), where);
}

void StoryTest::ReadToEnd(Where where) {
    if (const auto read = StoryReader(Driver()).ReadToEnd(); !read)
        Abort(read.message(), where);
}

void StoryTest::Admire(std::string_view name) {
    EXPECT_THAT(Look().flaws, testing::IsEmpty()) << name;
    Shot(Format("story-{0}-{1}", Platform().GetDevice().language, name));
}

} // namespace Testing
