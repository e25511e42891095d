#pragma once

#include "engine/base/Event.h"
#include "framework/core/Singletons.h"
#include "player/tables/CardRows.h"
#include "player/tables/DMRows.h"
#include "player/tables/EventData.h"
#include "player/tables/ItemRows.h"
#include "player/tables/LobbyRows.h"
#include "player/tables/ShopData.h"

/// The design tables of the scripts bundle and the questions asked of them. Rows keep the order of their files and the
/// first match wins. A pointer is null when nothing matches and good until the title loads the tables again; shop rows
/// come as copies, because their table is reloaded under open screens.
class TableManager : public SingletonObject<TableManager> {
public:
    /// Loads every table, and from then on reloads the shop whenever the game gains focus.
    void LoadBundleResource();

    /// 0 for an id that the table lacks.
    int GetValue(int index) const;

    // Items, boxes and quests.

    const ItemTableData* GetItemData(int itemCode) const;
    std::vector<ItemTableData> GetItemDatas(ItemTableData::kTYPE type) const;
    const ItemTableData* GetGiftItemData(int characterIndex) const;
    /// The item's row, unless it is given only once and the player has had it.
    const ItemTableData* GetCanBeObtainItemData(int itemCode) const;
    const CostumeTableData* GetCostumeData(int itemCode) const;
    /// The costumes that are held or on sale.
    std::vector<CostumeTableData> GetCostumeDatas() const;
    std::vector<GachaRewardTableData> GetGachaRewardData(int gachaItemCode) const;
    /// Drawn by weight; none when the box has no row with a weight.
    std::optional<GachaRewardTableData> PickGachaRewardData(int gachaItemCode) const;

    std::vector<QuestData> GetQuestRewards(int placeIndex) const;
    /// Drawn by weight, and doubled while a quest event runs.
    std::optional<ItemQtyData> PickQuestRewardData(int placeIndex) const;
    /// Any other place, each as likely as the next; ignoreIndex itself when there is no other.
    int GetRandomQuestIndex(int ignoreIndex) const;

    // The shop and the events.

    /// Reads the shop again and applies the events' sales to it.
    void RefreshShopData();
    /// Of each pair of a sale row and a regular row, hides the one that is not on offer now.
    void CheckEventShopData();

    std::optional<SHOP_DATA> GetIndexShopData(int index) const;
    std::optional<SHOP_DATA> GetPidShopData(const std::string& pid) const;
    std::vector<SHOP_DATA> GetShopDatas() const { return m_ListOfShopData; }
    std::vector<SHOP_DATA> GetTabShopData(kSHOP_TAB tab) const;
    /// The rows that the shop lists, in its order.
    std::vector<SHOP_DATA> GetShopSaleData() const;
    /// Whether the player has bought the row as often as it allows.
    static bool IsSoldOut(const SHOP_DATA& row, std::int64_t now);
    std::vector<ProductData> GetShopProduct() const;
    /// The odds of the boxes on sale, as text for a label.
    std::string GetShopProbString() const;

    const std::vector<EventData>& GetEventDatas() const { return m_ListOfEventData; }
    /// The events of a kind that run now.
    std::vector<EventData> GetValidEventDatas(EventActionData::kTYPE type) const;
    bool IsPossibleEvent(EventActionData::kTYPE type) const;
    bool IsPossibleOfferwallEvent(kOFFERWALL_TYPE type) const;
    /// The event that offers a product.
    const EventData* GetEventData(int pid) const;
    bool IsSaleShopData(const SHOP_DATA& shopData) const;
    /// The pairing in which the row is on sale.
    std::optional<EventShopData> TryGetShopSaleData(const SHOP_DATA& shopData) const;

    // DLC stories and lobby banners.

    const std::vector<DLCTableData>& GetDLCDatas() const { return m_ListOfDLCData; }
    bool HasDLC(const std::string& pid) const;
    static bool IsOpenDLC(std::int64_t openDT);
    /// The name of the last open story's type; empty when none is open.
    std::string LastDLCType() const;

    int GetLobbyBannerCount() const { return static_cast<int>(m_ListOfLobbyBannerData.size()); }
    const LobbyBannerData* GetDefaultLobbyBanner() const;
    const LobbyBannerData* GetIndexLobbybanner(int position) const;

    // Chats.

    int GetDMCharacterCount() const { return static_cast<int>(m_ListOfDMCharacterData.size()); }
    const DMCharacterData* GetIndexDMCharacter(int position) const;
    const DMCharacterData* GetCharCodeDMCharacter(int charCode) const;
    std::vector<DMStorySeqData> GetCharCodeDMStorySeqList(int charCode) const;
    std::vector<DMStorySeqData> GetTypeDMStorySeqList(DMStorySeqData::kTYPE type) const;
    /// The group of the character's story of that order; 1 when there is none.
    int GetOrderDMGroupCode(int charCode, int order) const;
    /// Whether the story's daily window is open. It always closes at midnight.
    bool GetIsOpenTimeDM(const DMStorySeqData& dmStorySeqData) const;
    std::vector<DMSelectData> GetGroupCodeDMSelectList(int groupCode) const;
    /// 0, with a warning, without a row.
    int GetCharCodeDMAffectionMax(int charCode) const;

    // Cards. The numbers are kNONE for a card, level or story that the tables lack.

    int GetCardCharacterCount() const { return static_cast<int>(m_ListOfCardCharacterData.size()); }
    const CardCharacterData* GetIndexCardCharacter(int position) const;
    const CardCharacterData* GetCharCodeCardCharacter(int charCode) const;
    const CardInfoData* GetIndexCardInfo(int itemCode) const;
    /// Whether the item table calls the item a card.
    bool IsCard(int itemCode) const;
    CardInfoData::kRAREITY GetCardRareity(int itemCode) const;
    int GetCardCharacter(int itemCode) const;
    int GetCardLevelMax(int itemCode) const;
    int GetAllCardMaxLevel() const;
    int GetCardExpMax(int itemCode, int level) const;
    /// What the card takes as experience at that level; empty at its highest.
    std::vector<ItemQtyData> GetCardMaterialList(int itemCode, int level) const;
    std::vector<CardStorySeqData> GetCardStorySeqList(int itemCode) const;
    /// The card that a story belongs to.
    int GetIndexCardGroupIndex(int storyIndex) const;
    /// Whether that story is the card's last and the player has finished it.
    bool GetLastCardStory(int storyIndex, int mainIndex, int subIndex) const;

private:
    void ApplySale(const EventShopData& pairing, std::int64_t now);
    void HideShopRow(int code);

    std::vector<EventData> m_ListOfEventData;
    std::vector<QuestData> m_ListOfQuestData;
    std::vector<SHOP_DATA> m_ListOfShopData;
    std::vector<ValueTableData> m_ListOfValueData;
    std::vector<GachaRewardTableData> m_ListOfGachaRewardData;
    std::vector<ItemTableData> m_ListOfItemData;
    std::vector<CostumeTableData> m_ListOfCostumeData;
    std::vector<DLCTableData> m_ListOfDLCData;
    std::vector<LobbyBannerData> m_ListOfLobbyBannerData;
    std::vector<DMCharacterData> m_ListOfDMCharacterData;
    std::vector<DMStorySeqData> m_ListOfDMStorySeqData;
    std::vector<DMSelectData> m_ListOfDMSelectData;
    std::vector<DMAffectionData> m_ListOfDMAffectionData;
    std::vector<CardCharacterData> m_ListOfCardCharacterData;
    std::vector<CardInfoData> m_ListOfCardInfoData;
    std::vector<CardMaterialData> m_ListOfCardMaterialData;
    std::vector<CardStorySeqData> m_ListOfCardStorySeqData;
    Subscription m_FocusSubscription;
};
