// The card collection.

#include "player/DataManager.h"
#include "player/Rows.h"
#include "player/TableManager.h"

const UserCardInfoData* DataManager::GetUserCardData(int index) const {
    return Rows::Find(m_GameData.CARD.CARD_INFO, &UserCardInfoData::INDEX, index);
}

std::vector<UserCardInfoData> DataManager::GetCharCodeUserCardList(int charCode) const {
    return Rows::FindAllIf(m_GameData.CARD.CARD_INFO, [charCode](const UserCardInfoData& card) {
        // The player's card row is matched by its INDEX alone, so the tables are asked for the
        // character of each card.
        return TableManager::Instance().GetCardCharacter(card.INDEX) == charCode;
    });
}

void DataManager::AddCard(int index) {
    // A card already held keeps its LEVEL and ORDER; adding it again changes nothing.
    if (!GetUserCardData(index))
        m_GameData.CARD.CARD_INFO.push_back({.INDEX = index, .LEVEL = 1, .ORDER = 1});
}

bool DataManager::GetIsUserFinishedCardStory(int storyIndex) const {
    return Rows::Find(m_GameData.CARD.STORY, &UserStoryData::INDEX, storyIndex) != nullptr;
}

bool DataManager::GetIsUserFinishedCard(int cardIndex) const {
    const std::vector<CardStorySeqData> stories = TableManager::Instance().GetCardStorySeqList(cardIndex);
    // all_of is true for an empty list, so without the first test a card that has no stories would
    // count as finished.
    return !stories.empty() &&
           std::ranges::all_of(stories, [this](const auto& story) { return GetIsUserFinishedCardStory(story.INDEX); });
}
