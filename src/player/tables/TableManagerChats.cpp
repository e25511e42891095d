// The chat tables.

#include "engine/base/Log.h"
#include "framework/Constants.h"
#include "player/GameTime.h"
#include "player/Rows.h"
#include "player/TableManager.h"

const DMCharacterData* TableManager::GetIndexDMCharacter(int position) const {
    return Rows::At(m_ListOfDMCharacterData, position);
}

const DMCharacterData* TableManager::GetCharCodeDMCharacter(int charCode) const {
    return Rows::Find(m_ListOfDMCharacterData, &DMCharacterData::CHAR_CODE, charCode);
}

// GROUP.MAIN holds the character's code, and GROUP.SUB the group that GetOrderDMGroupCode returns.
std::vector<DMStorySeqData> TableManager::GetCharCodeDMStorySeqList(int charCode) const {
    return Rows::FindAllIf(m_ListOfDMStorySeqData, [&](const auto& story) { return story.GROUP.MAIN == charCode; });
}

std::vector<DMStorySeqData> TableManager::GetTypeDMStorySeqList(DMStorySeqData::kTYPE type) const {
    return Rows::FindAll(m_ListOfDMStorySeqData, &DMStorySeqData::TYPE, type);
}

// Falls back to group 1 when the character has no story of that order, so the result alone does
// not show whether a row was found.
int TableManager::GetOrderDMGroupCode(int charCode, int order) const {
    const auto* story = Rows::FindIf(m_ListOfDMStorySeqData, [&](const DMStorySeqData& row) {
        return row.GROUP.MAIN == charCode && row.ORDER == order;
    });
    return story ? story->GROUP.SUB : 1;
}

// The window opens at the row's HOUR and MINUTE of the current day and lasts the tuned number of
// minutes. The start belongs to it and the end does not: 21:30 with a value of 60 is open from
// 21:30 until just before 22:30. A missing value reads as 0, and then the window never opens.
bool TableManager::GetIsOpenTimeDM(const DMStorySeqData& dmStorySeqData) const {
    using namespace GameTime;
    const std::int64_t now = Now();
    const std::int64_t start = StartOfDay(now) + dmStorySeqData.HOUR * kHour + dmStorySeqData.MINUTE * kMinute;
    return start <= now && now < start + GetValue(Constants::kIVALUE_DM_ACTIVE_TIME) * kMinute;
}

std::vector<DMSelectData> TableManager::GetGroupCodeDMSelectList(int groupCode) const {
    return Rows::FindAll(m_ListOfDMSelectData, &DMSelectData::GROUP_CODE, groupCode);
}

// INDEX holds the character's code in this table. A character without a row gets a maximum of 0
// and leaves a warning in the log.
int TableManager::GetCharCodeDMAffectionMax(int charCode) const {
    if (const DMAffectionData* row = Rows::Find(m_ListOfDMAffectionData, &DMAffectionData::INDEX, charCode))
        return row->MAX;
    Log::Warning("[Table] DM_AFFECTION has no row for {}", charCode);
    return 0;
}
