// Loading, the value table, DLC stories and lobby banners.

#include "player/TableManager.h"

#include "engine/base/Names.h"
#include "framework/core/GameManager.h"
#include "player/DataManager.h"
#include "player/GameTime.h"
#include "player/Rows.h"
#include "player/ScriptTable.h"

void TableManager::LoadBundleResource() {
    ParseToData(m_ListOfEventData, "Scripts/EVENT");
    ParseToData(m_ListOfQuestData, "Scripts/QUEST");
    // Needs the event list parsed above, because refreshing the shop also hides rows according to
    // the events.
    RefreshShopData();
    ParseToData(m_ListOfValueData, "Scripts/VALUE");
    ParseToData(m_ListOfGachaRewardData, "Scripts/GACHA_REWARD");
    ParseToData(m_ListOfItemData, "Scripts/ITEM");
    ParseToData(m_ListOfCostumeData, "Scripts/COSTUME");
    ParseToData(m_ListOfDLCData, "Scripts/DLC");
    ParseToData(m_ListOfLobbyBannerData, "Scripts/LOBBY_BANNER");
    ParseToData(m_ListOfDMCharacterData, "Scripts/DM/DM_CHARACTER");
    ParseToData(m_ListOfDMStorySeqData, "Scripts/DM/DM_STORY_SEQ");
    ParseToData(m_ListOfDMSelectData, "Scripts/DM/DM_SELECT");
    ParseToData(m_ListOfDMAffectionData, "Scripts/DM/DM_AFFECTION");
    ParseToData(m_ListOfCardCharacterData, "Scripts/Card/CARD_CHARACTER");
    ParseToData(m_ListOfCardInfoData, "Scripts/Card/CARD_INFO");
    ParseToData(m_ListOfCardMaterialData, "Scripts/Card/CARD_MATERIAL");
    ParseToData(m_ListOfCardStorySeqData, "Scripts/Card/CARD_STORY_SEQ");

    // A sale may have begun or ended while the player was away.
    m_FocusSubscription = GameManager::Instance().AddApplicationFocusEvent([](bool focused) {
        if (focused)
            Instance().RefreshShopData();
    });
}

// Hiding only ever sets ACTIVE to 0 and nothing sets it back, so the table is read again before
// the events are applied. Without the new parse, a row hidden for a sale would stay hidden after
// the sale had ended.
void TableManager::RefreshShopData() {
    ParseToData(m_ListOfShopData, "Scripts/SHOP");
    CheckEventShopData();
}

// An index without a row reads as 0, which a caller cannot tell from a stored 0.
int TableManager::GetValue(int index) const {
    const ValueTableData* row = Rows::Find(m_ListOfValueData, &ValueTableData::INDEX, index);
    return row ? row->VALUE : 0;
}

bool TableManager::HasDLC(const std::string& pid) const {
    return Rows::Find(m_ListOfDLCData, &DLCTableData::PID, pid) != nullptr;
}

// The comparison is strict, so a story whose OPEN_DT equals the current time is still closed. The
// review version opens every story whatever its date.
bool TableManager::IsOpenDLC(std::int64_t openDT) {
    return DataManager::Instance().IsReviewVersion() || openDT < GameTime::Now();
}

// Takes the last of the open rows as the lookup lists them. Nothing sorts them by OPEN_DT, so
// table order decides, not the latest opening. The result is empty while no story is open.
std::string TableManager::LastDLCType() const {
    const auto open = Rows::FindAllIf(m_ListOfDLCData, [](const DLCTableData& row) { return IsOpenDLC(row.OPEN_DT); });
    return open.empty() ? std::string() : EnumName(open.back().TYPE);
}

const LobbyBannerData* TableManager::GetDefaultLobbyBanner() const {
    return Rows::FindIf(m_ListOfLobbyBannerData, &LobbyBannerData::DEFAULT);
}

// The position counts rows of the table; it is not a field of the row.
const LobbyBannerData* TableManager::GetIndexLobbybanner(int position) const {
    return Rows::At(m_ListOfLobbyBannerData, position);
}
