// The shipped stories and screens in each language: everything fits, and nothing is missing.

#include "StoryTest.h"

#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "player/tables/LobbyRows.h"

namespace Testing {
namespace {

class StoryLayoutTest : public StoryTest, public testing::WithParamInterface<const char*> {
protected:
    StoryLayoutTest() { UseLanguage(GetParam()); }

    void StartAt(int episode) {
        Story().Notify(StoryManager::kNOTIFY::GiveUp);
        Story().PrepareEpisode(episode);
        Story().SetSpinOffCharCode(Story().GetDirectionSeqData(episode)->CHAR_CODE);
        ASSERT_TRUE(Story().StartEpisode());
    }
    void SettleAndAdmire(std::string_view name, double seconds = 5) {
        Wait(seconds);
        Admire(name);
    }
};

TEST_P(StoryLayoutTest, EveryLineOfEveryEpisodeFits) {
    Enter({.LAST_EPISODE_INDEX = kLastEpisode, .ITEMS = {{kRuby, 1000}}, .NICK = "Maximilianus"});
    Story().PrepareEpisode(kPlainEpisode);
    Story().StartEpisode();
    Begin();
    for (const DIRECTION_SEQ_DATA& row : std::vector(EpisodeCatalogue::Instance().Episodes())) {
        if (row.DIRECTION_FILE.empty() ||
            (row.CHAR_CODE == 0 && (row.EP_TYPE == kEPISODE_TYPE::Patrol || row.EP_TYPE == kEPISODE_TYPE::NightWatch)))
            continue;
        StartAt(row.INDEX);
        Begin();
        for (int line = 1; Story().GetEpisodeData(line); ++line) {
            GameManager::Instance().Hide<UIDistractor>();
            Story().MoveToNext(line);
            Wait(Story().GetEpisodeData(line)->SCREEN_EFFECT != 0 || IsShown("UIDistractor") ? 1.1 : 0);
            GameManager::Instance().Notify<UITalkBox>(TalkBoxNotify::EndEffect);
            EXPECT_THAT(Look().flaws, testing::IsEmpty()) << row.DIRECTION_FILE << ", line " << line;
            GameManager::Instance().Hide<UICriticalSituation>();
        }
    }
}

TEST_P(StoryLayoutTest, TheScreensOfAnEpisode) {
    Enter({.ENDING_LIST = {34}, .LAST_EPISODE_INDEX = 5, .ITEMS = {{kRuby, 100}}});
    StartAt(1);
    SettleAndAdmire("entry-prologue", 1);
    SettleAndAdmire("skip");

    StartAt(2);
    SettleAndAdmire("entry-episode", 1);
    ReadTo("UIDistractor");
    SettleAndAdmire("choice");
    ReadTo("UIInputNickName");
    SettleAndAdmire("nickname");
    ASSERT_TRUE(StoryReader(Driver()).ReadUntil([] { return Story().GetCurrentScriptIndex() == 68; }));
    SettleAndAdmire("talk");
    Tap("UIStoryOption.OnTouchLog");
    SettleAndAdmire("log");
    Drag({360, 300}, {360, 1100});
    SettleAndAdmire("log-scrolled");
    Back();

    StartAt(5);
    ReadTo("UIDistractor");
    Tap("UIDistractor.OnBtnHint");
    SettleAndAdmire("no-hints");
    Back();
    DataManager::Instance().AddItem(Constants::kITEM_HINT, 1);
    Tap("UIDistractor.OnBtnHint");
    Tap("UIStoryOption.OnTouchAuto");
    SettleAndAdmire("timed", 2);
    WaitForClose("UIDistractor");
    ReadTo("UIDistractor");
    SettleAndAdmire("paid");

    StartAt(7);
    ReadTo("UIDistractor");
    SettleAndAdmire("item");
    StartAt(18);
    ReadTo("UIDistractor");
    SettleAndAdmire("video");

    StartAt(kFirstCritical);
    ReadTo("UICriticalSituation");
    SettleAndAdmire("clothes");
    Tap("UICriticalSituation.OnBtnContinue");
    SettleAndAdmire("clothes-warning");

    Story().Notify(StoryManager::kNOTIFY::GiveUp);
    Story().StartDLC(
        {.STRING_TITLE = 8501, .DIRECTION_FILE = "dlc_turnip_lanterns", .SCRIPT_FILE = "dlc_turnip_lanterns"});
    SettleAndAdmire("entry-tale", 1);
}

TEST_P(StoryLayoutTest, TheScreensOfAKeepersEnding) {
    Enter({.ENDING_LIST = {34, 35}, .LAST_EPISODE_INDEX = kLastEpisode, .ITEMS = {{CHAR_101, 999}, {CHAR_103, 999}}});
    StartNext();
    Tap("UIEndingSelector.OnBtnZD");
    SettleAndAdmire("selector");
    Tap("UIEndingSelector.OnBtnZD");
    ReadTo("UIAnimationEffect");
    SettleAndAdmire("illustration");
    ReadToEnd();
    SettleAndAdmire("ending");
    Tap("UIFinishedEnding.OnBtnShare");
    EXPECT_TRUE(IsShown("UISharePopup"));
    Back();
    Tap("UIFinishedEnding.OnBtnBack");
    SettleAndAdmire("farewell");
}

TEST_P(StoryLayoutTest, TheScreenOfTheNormalEnding) {
    Enter({.LAST_EPISODE_INDEX = kLastEpisode});
    StartNext();
    Tap("UIEndingSelector.OnBtnNormal");
    ReadToEnd();
    SettleAndAdmire("farewell-normal");
    EXPECT_TRUE(CanTap("UIFinishedEnding.OnBtnInit"));
    EXPECT_THAT(Achievements(), testing::Contains("normal_ending"));
}

INSTANTIATE_TEST_SUITE_P(, StoryLayoutTest, testing::Values("English", "ChineseSimplified"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace Testing
