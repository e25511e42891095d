// Story progress.

#include "engine/base/Format.h"
#include "framework/text/LocalizationSettings.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"
#include "player/Rows.h"
#include "player/ScriptTable.h"

void DataManager::InitializationBundle() {
    // IsEnableMemory looks its rows up in this table, and without a row for the character it
    // answers false.
    ParseToData(m_ListOfMemory, "Scripts/MEMORY");
}

bool DataManager::IsEnableMemory(int charCode) const {
    return IsEnableMemory(charCode, 1) || IsEnableMemory(charCode, 2);
}

bool DataManager::IsEnableMemory(int characterIndex, int index) const {
    const MEMORY_DATA* row = Rows::Find(m_ListOfMemory, &MEMORY_DATA::CHAR_CODE, characterIndex);
    // Any index other than 1 or 2 gives false, as does a character that has no row.
    return row && ((index == 1 && row->ENABLE_1 != 0) || (index == 2 && row->ENABLE_2 != 0));
}

bool DataManager::HasAnEnding(int index) const {
    return Rows::Contains(m_GameData.ENDING_LIST, index);
}

bool DataManager::HasAnCritical(int index) const {
    return Rows::Contains(m_GameData.CRITICAL_LIST, index);
}

bool DataManager::HasClearDLC(int index) const {
    return Rows::Contains(m_GameData.DLC, index);
}

bool DataManager::HasAnSpinOff(int index) const {
    return Rows::Contains(m_GameData.SPINOFF, index);
}

void DataManager::AddFinishedEpisode(int endingIndex) {
    // Index 0 is never stored, and neither is an ending already in the list, so replaying an
    // episode adds nothing. The change is made in memory; this method does not save it.
    if (endingIndex != 0 && !HasAnEnding(endingIndex))
        m_GameData.ENDING_LIST.push_back(endingIndex);
}

bool DataManager::CheckTrueEnding() const {
    const auto hasSeenEnding = [this](int charCode) {
        return HasAnEnding(EpisodeCatalogue::Instance().GetEndingIndex(charCode, kEPISODE_TYPE::Ending));
    };
    // Characters are counted, not list entries, so each one adds at most one towards the
    // condition.
    return std::ranges::count_if(kCharacterCodes, hasSeenEnding) >= Constants::kTRUE_ENDING_CONDITION;
}

int DataManager::GetIvroUnlockChapterIndex() const {
    // A stored value of 0 or less means that nothing has been unlocked yet. The default is
    // returned without being written to the save.
    return m_GameData.UNLOCK_CHAPTER_INDEX > 0 ? m_GameData.UNLOCK_CHAPTER_INDEX : kIVRO_DEFAULT_UNLOCK_CHAPTER;
}

void DataManager::IvroUnlockEpisode(int chapterIndex) {
    if (!m_HasUserData)
        return;
    // Progress never moves backwards: with 5 stored, unlocking 3 leaves 5, and unlocking 6 gives
    // 6. The save is written in either case.
    m_GameData.UNLOCK_CHAPTER_INDEX = std::max(m_GameData.UNLOCK_CHAPTER_INDEX, chapterIndex);
    SaveGameData();
}

std::string DataManager::ReplaceUserNick(std::string_view text) const {
    // The previous nickname stands in while the current one is empty. If both are empty, the
    // placeholder is replaced with nothing.
    return ReplaceAll(text, "{0}", m_GameData.NICK.empty() ? m_GameData.PREV_NICK : m_GameData.NICK);
}

bool DataManager::HasSendGift(int characterIndex, int itemCode) const {
    const auto gifts = m_GameData.GIFTS.find(characterIndex);
    // Looked up with find, since indexing a map would insert an entry for a character without
    // gifts and is not possible in a const method.
    return gifts != m_GameData.GIFTS.end() && Rows::Contains(gifts->second, itemCode);
}

std::string DataManager::GetShareIllustLanguagePath() {
    // Japanese has its own folder; every other language, Korean included, uses the English one.
    return LocalizationSettings::Instance().IsCurrentLanguage(SystemLanguage::Japanese) ? "Textures/Share/Japanese/"
                                                                                        : "Textures/Share/English/";
}
