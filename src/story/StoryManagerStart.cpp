// Loading a story and opening the stage for it.

#include "story/StoryManager.h"

#include "engine/base/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/LocalizationSettings.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "player/tables/CardRows.h"
#include "player/tables/LobbyRows.h"
#include "services/ads/AppLovinManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/stage/UIEntryEffect.h"
#include "story/talk/UITalkBox.h"
#include "story/talk/UITalkLog.h"

namespace {

/// The language in which the player reads that kind of story.
std::string LanguageFolder(kEPISODE_TYPE type) {
    using enum SystemLanguage;
    // Some kinds of story fall back to English. A Japanese player reads Card and Memory_02 stories
    // in English and the other kinds in Japanese, while Korean and Simplified Chinese are kept for
    // every kind.
    const SystemLanguage language = LocalizationSettings::Instance().GetCurrentLanguage();
    if (type == kEPISODE_TYPE::Card && language != Korean && language != ChineseSimplified)
        return EnumName(English);
    if (type == kEPISODE_TYPE::Memory_02 && (language == ChineseTraditional || language == Japanese))
        return EnumName(English);
    return EnumName(language);
}

} // namespace

// Loading comes first in all three starts, so a failure leaves the stage unopened and CancelStart
// can bring the player back to the lobby.
bool StoryManager::StartEpisode() {
    if (!LoadEpisode())
        return CancelStart();

    if (!DataManager::Instance().IsRemoveAd())
        AppLovinManager::Instance().ShowBanner();
    OpenStage();
    return true;
}

// The type, title and name are set only once the files have loaded. They must be in place before
// OpenStage, which reports the prepared type to the analytics.
bool StoryManager::StartDLC(const DLCTableData& row) {
    if (!LoadScenario(row.DIRECTION_FILE, row.SCRIPT_FILE, row.GetLanguageName()))
        return CancelStart();
    m_PreparedEpisodeType = kEPISODE_TYPE::DLC;
    m_DLCIndex = row.STRING_TITLE;
    m_EventDirectionName = row.DIRECTION_FILE;

    AppLovinManager::Instance().ShowBanner();
    GameManager::Instance().Hide<UIDLC>();
    OpenStage();
    // OpenStage pushes the entry card, so its title can be filled in only afterwards.
    if (auto* entry = GameManager::Instance().GetObject<UIEntryEffect>())
        entry->UpdateDLCTitle(m_DLCIndex);
    return true;
}

// A card story follows the path of StartDLC, but its language comes from LanguageFolder, and
// STORY_NAME serves as the direction file.
bool StoryManager::StartCard(const CardStorySeqData& row) {
    const std::string language = LanguageFolder(kEPISODE_TYPE::Card);
    Log::Info("Ivro日志： scriptPath ---- {}", Scenario::TextPath(row.SCRIPT_NAME, language));
    if (!LoadScenario(row.STORY_NAME, row.SCRIPT_NAME, language))
        return CancelStart();
    m_PreparedEpisodeType = kEPISODE_TYPE::Card;
    m_CardStoryIndex = row.INDEX;
    m_EventDirectionName = row.SCRIPT_NAME;

    AppLovinManager::Instance().ShowBanner();
    GameManager::Instance().Hide<UICardInfo>();
    GameManager::Instance().Hide<UICardList>();
    OpenStage();
    if (auto* entry = GameManager::Instance().GetObject<UIEntryEffect>())
        entry->UpdateCardTitle(m_CardStoryIndex);
    return true;
}

// Picks the lookup by type: the true ending has a single row, spin-offs are found by character and
// type, and the rest by episode index.
const DIRECTION_SEQ_DATA* StoryManager::FindPreparedRow() const {
    const EpisodeCatalogue& catalogue = EpisodeCatalogue::Instance();
    if (m_PreparedEpisodeType == kEPISODE_TYPE::TrueEnding)
        return catalogue.GetTrueEndingData();
    // This relies on the order of the enumerators: any type placed between Patrol and Gift is
    // looked up as a spin-off.
    if (m_PreparedEpisodeType >= kEPISODE_TYPE::Patrol && m_PreparedEpisodeType <= kEPISODE_TYPE::Gift)
        return catalogue.GetDirectionSeqData(m_SpinOffCharCode, m_PreparedEpisodeType);
    return catalogue.GetDirectionSeqData(m_EpisodeIndex);
}

bool StoryManager::LoadEpisode() {
    const DIRECTION_SEQ_DATA* row = FindPreparedRow();
    if (!row) {
        Log::Error("The catalogue has no {} for index {} and character {}", EnumName(m_PreparedEpisodeType),
                   m_EpisodeIndex, m_SpinOffCharCode);
        return false;
    }
    if (!LoadScenario(row->DIRECTION_FILE, row->SCRIPT_FILE, LanguageFolder(m_PreparedEpisodeType)))
        return false;
    // The true ending and the spin-offs are not found by index, so the index is taken from the row
    // to match what is being played.
    m_EpisodeIndex = row->INDEX;
    m_EventDirectionName = row->DIRECTION_FILE;
    return true;
}

// Replaces the scenario only when both names load in that language; on failure the former scenario
// and position stay untouched.
bool StoryManager::LoadScenario(const std::string& directionFile, const std::string& scriptFile,
                                const std::string& language) {
    std::optional<Scenario> scenario = Scenario::Load(directionFile, scriptFile, language);
    if (!scenario)
        return false;
    m_Scenario = std::move(*scenario);
    // Lines count from 1, so 0 stands before the first and the next step lands on it.
    m_Index = 0;
    m_ScriptType = 0;
    DisableEffectProgress();
    return true;
}

// Returns false so that a failed start can hand the result straight on. A lobby that is still
// active is left as it is.
bool StoryManager::CancelStart() {
    m_IsReplay = false;
    // The title and the map are gone by the time they start a story.
    GameManager& screens = GameManager::Instance();
    if (!screens.IsActive<UILobby>()) {
        screens.Show<UIAsset>();
        screens.Show<UILobby>();
    }
    return false;
}

void StoryManager::OpenStage() {
    GameManager& screens = GameManager::Instance();
    SoundManager::Instance().StopBGM();
    screens.Hide<UILobby>();
    screens.Notify<UIAsset>(AssetNotify::ShowExit);

    m_DicOfPreferenceDegree.clear();
    m_IsSuccessCritical = true;
    m_IsFinished = false;
    SetAuto(kAUTO::None);
    UITalkLog::Clear();
    if (auto* talkBox = screens.GetObject<UITalkBox>())
        talkBox->Clear();

    // Set ahead of BeginEpisode, so that the first scene already stands behind the entry card.
    UpdateBG(m_Scenario.Line(1)->BG);
    screens.Show<UIBackground>();
    screens.Push<UIEntryEffect>();
    screens.Push<UIStoryOption>();
    // The state already allows stepping, but CanStep refuses for as long as the entry card is
    // open.
    m_State = kSTATE::Episode;
    AppEventManager::Instance().BeginEpisode(m_PreparedEpisodeType);
}
