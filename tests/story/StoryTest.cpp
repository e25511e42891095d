#include "StoryTest.h"

#include "engine/json/JsonTree.h"
#include "engine/storage/KeyValueStore.h"

namespace Testing {
namespace {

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
    return m_Scripts[path];
}

void StoryTest::Remove(const std::string& path) {
    EXPECT_NE(Script(path), "") << "There is no " << path;
    m_Scripts.Remove(path);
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
    m_Scripts.Remove("Scripts/ChineseSimplified/" + file + ".json");
}

void StoryTest::PackScripts() {
    UseContent(m_Scripts.Write());
}

void StoryTest::Enter(GAME_DATA save) {
    if (m_Scripts.IsOpen())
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
