// The card tables.

#include "player/DataManager.h"
#include "player/Rows.h"
#include "player/TableManager.h"

using Constants::kNONE;

const CardCharacterData* TableManager::GetIndexCardCharacter(int position) const {
    return Rows::At(m_ListOfCardCharacterData, position);
}

const CardCharacterData* TableManager::GetCharCodeCardCharacter(int charCode) const {
    return Rows::Find(m_ListOfCardCharacterData, &CardCharacterData::CHAR_CODE, charCode);
}

// Looks the card up by its item code, whereas GetIndexCardCharacter takes a row position. The card
// getters below build on this lookup and each handle a missing row.
const CardInfoData* TableManager::GetIndexCardInfo(int itemCode) const {
    return Rows::Find(m_ListOfCardInfoData, &CardInfoData::ITEM_CODE, itemCode);
}

// The ITEM table decides this, not CARD_INFO. A code can therefore be a card here while the
// getters that read CARD_INFO return their fallback.
bool TableManager::IsCard(int itemCode) const {
    const ItemTableData* item = GetItemData(itemCode);
    return item && item->TYPE == ItemTableData::kTYPE::Card;
}

// A code without a card row counts as rarity N, so callers always get a usable value.
CardInfoData::kRAREITY TableManager::GetCardRareity(int itemCode) const {
    const CardInfoData* card = GetIndexCardInfo(itemCode);
    return card ? card->RAREITY : CardInfoData::kRAREITY::N;
}

int TableManager::GetCardCharacter(int itemCode) const {
    const CardInfoData* card = GetIndexCardInfo(itemCode);
    return card ? card->CHARACTER : kNONE;
}

int TableManager::GetCardLevelMax(int itemCode) const {
    const CardInfoData* card = GetIndexCardInfo(itemCode);
    return card ? card->MAX : kNONE;
}

// Starts from 0, which is also the result for an empty table.
int TableManager::GetAllCardMaxLevel() const {
    int highest = 0;
    for (const CardInfoData& card : m_ListOfCardInfoData)
        highest = std::max(highest, card.MAX);
    return highest;
}

// Levels count from 1 and the list from 0, so level 1 reads the first EXP entry and level 3 the
// third. A level beyond the list, or a code without a card, gives kNONE.
int TableManager::GetCardExpMax(int itemCode, int level) const {
    const CardInfoData* card = GetIndexCardInfo(itemCode);
    const QtyData* needed = card ? Rows::At(card->EXP, level - 1) : nullptr;
    return needed ? needed->QTY : kNONE;
}

// Works in two steps: the card's MATERIAL entry for the level names a set by INDEX, and the row of
// that INDEX in the material table lists the items.
std::vector<ItemQtyData> TableManager::GetCardMaterialList(int itemCode, int level) const {
    const CardInfoData* card = GetIndexCardInfo(itemCode);
    // A card at its top level needs no more material: with MAX 5, level 4 still looks up a set and
    // level 5 returns an empty list.
    if (!card || level >= card->MAX)
        return {};
    const QtyData* entry = Rows::At(card->MATERIAL, level - 1);
    if (!entry)
        return {};
    const CardMaterialData* set = Rows::Find(m_ListOfCardMaterialData, &CardMaterialData::INDEX, entry->INDEX);
    return set ? set->MATERIAL : std::vector<ItemQtyData>{};
}

std::vector<CardStorySeqData> TableManager::GetCardStorySeqList(int itemCode) const {
    return Rows::FindAllIf(m_ListOfCardStorySeqData, [&](const auto& story) { return story.GROUP.MAIN == itemCode; });
}

// GROUP.MAIN holds the item code of the card that owns the story, the same key GetCardStorySeqList
// filters by.
int TableManager::GetIndexCardGroupIndex(int storyIndex) const {
    const CardStorySeqData* story = Rows::Find(m_ListOfCardStorySeqData, &CardStorySeqData::INDEX, storyIndex);
    return story ? story->GROUP.MAIN : kNONE;
}

// Both parts must hold: subIndex is the SUB of the card's last listed story, and storyIndex is
// finished. The two are not matched against each other, so the caller has to pass values of the
// same story.
bool TableManager::GetLastCardStory(int storyIndex, int mainIndex, int subIndex) const {
    const std::vector<CardStorySeqData> stories = GetCardStorySeqList(mainIndex);
    return !stories.empty() && stories.back().GROUP.SUB == subIndex &&
           DataManager::Instance().GetIsUserFinishedCardStory(storyIndex);
}
