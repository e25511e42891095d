/*
 * Takes in the reports of the stage's layers and answers questions about the prepared or playing
 * episode. Notify turns each report into a changed flag or a step of the play, and the effect
 * flags it lowers are the ones IsEffectProgress reads. Lookups of the current line go through
 * m_Index into the scenario, while the static ones pass straight to EpisodeCatalogue, which is
 * loaded in Initialization and cleared in DisposeObject.
 */
#include "story/StoryManager.h"

#include "framework/core/GameManager.h"
#include "player/EpisodeCatalogue.h"

void StoryManager::Initialization() {
    EpisodeCatalogue::Instance().Load();
}

void StoryManager::DisposeObject() {
    EpisodeCatalogue::Instance().Clear();
    SingletonSceneObject::DisposeObject();
}

void StoryManager::Notify(const Notification& notification) {
    // The layers also report while the map borrows them, and while a restart closes them.
    if (!IsPlay())
        return;

    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::BeginEpisode: BeginEpisode(); break;
    case kNOTIFY::GoodClothes: LeaveClothesCheck(true); break;
    case kNOTIFY::BadClothes: LeaveClothesCheck(false); break;
    case kNOTIFY::EndCharacterEffect: m_IsCharacterEffect = false; break;
    case kNOTIFY::EndScreenEffect: m_IsScreenEffect = false; break;
    case kNOTIFY::EndTalkEffect: m_IsTalkEffect = false; break;
    case kNOTIFY::EndAnimationEffect: m_IsAniEffect = false; break;
    // Giving up goes straight to the clean-up, so nothing is recorded and no fade or interstitial
    // comes between.
    case kNOTIFY::GiveUp: DisposeScript(); break;
    case kNOTIFY::FinishedEpisode: LeaveWithFade(); break;
    // A critical episode is then recorded by FinishEpisode instead of FinishCritical.
    case kNOTIFY::WrongChoice: m_IsSuccessCritical = false; break;
    // Raised, not lowered: the play counts as busy while the name is typed, until EndTalkEffect.
    case kNOTIFY::InputNickname: m_IsTalkEffect = true; break;
    case kNOTIFY::RewardAdView: m_IsRewardAdView = true; break;
    }
}

void StoryManager::SetAuto(kAUTO mode) {
    // The mode is stored before both layers are told, so they can read the new one from Auto.
    m_Auto = mode;
    GameManager::Instance().Notify<UIStoryOption>(StoryOptionNotify::UpdateAutoStatus);
    GameManager::Instance().Notify<UITalkBox>(TalkBoxNotify::UpdateAuto);
}

void StoryManager::AddPreferenceDegree(int charCode, int value) {
    if (value == 0)
        return;
    if (charCode != 0) {
        m_DicOfPreferenceDegree[charCode] += value;
        return;
    }
    // Character 0 is never a key of its own: a value of 5 for 0 adds 5 to each code in
    // kCharacterCodes.
    for (const int everyone : kCharacterCodes)
        m_DicOfPreferenceDegree[everyone] += value;
}

// Answers only what this play has added, not the saved total; 0 for a character without an entry.
int StoryManager::GetPreferenceDegree(int charCode) const {
    const auto gain = m_DicOfPreferenceDegree.find(charCode);
    return gain == m_DicOfPreferenceDegree.end() ? 0 : gain->second;
}

kEPISODE_TYPE StoryManager::PrepareEpisode(int index) {
    m_EpisodeIndex = index;
    m_PreparedEpisodeType = GetEpisodeType(index);
    return m_PreparedEpisodeType;
}

std::string StoryManager::GetCurrentEpisodeName() const {
    const DIRECTION_SEQ_DATA* row = GetCurrentDirectionSeqData();
    return row ? row->DIRECTION_FILE : std::string();
}

// Depends on the order of kEPISODE_TYPE: kinds up to and including Critical have no character row,
// so a kind added there would answer 0.
int StoryManager::GetCurrentSpinOffIndex() const {
    return m_PreparedEpisodeType <= kEPISODE_TYPE::Critical ? 0 : GetCurrentSpinOffIndex(m_PreparedEpisodeType);
}

int StoryManager::GetCurrentSelectCode() const {
    const EPISODE_DATA* line = GetEpisodeData(m_Index);
    return line ? line->SELECT_TYPE : 0;
}

const SELECT_CRITICAL_DATA* StoryManager::GetCriticalSelectData() const {
    const EPISODE_DATA* line = GetEpisodeData(m_Index);
    return line ? EpisodeCatalogue::Instance().GetCriticalSelectData(line->SELECT_CRITICAL_TYPE) : nullptr;
}

kEPISODE_TYPE StoryManager::GetEpisodeType(int index) {
    return EpisodeCatalogue::Instance().GetEpisodeType(index);
}

const DIRECTION_SEQ_DATA* StoryManager::GetDirectionSeqData(int index) {
    return EpisodeCatalogue::Instance().GetDirectionSeqData(index);
}

int StoryManager::GetCriticalIndex(int n) {
    return EpisodeCatalogue::Instance().GetCriticalIndex(n);
}

int StoryManager::GetEndingIndex(int charCode, kEPISODE_TYPE type) {
    return EpisodeCatalogue::Instance().GetEndingIndex(charCode, type);
}

bool StoryManager::IsEndingCondition(int charCode, int affection) {
    return EpisodeCatalogue::Instance().IsEndingCondition(charCode, affection);
}

int StoryManager::GetNextEpisodeIndex(int index) {
    return EpisodeCatalogue::Instance().GetNextEpisodeIndex(index);
}

bool StoryManager::GetIsSelectItem(int itemCode) {
    return EpisodeCatalogue::Instance().GetIsSelectItem(itemCode);
}
