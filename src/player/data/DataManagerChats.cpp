// Chat progress.

#include "player/DataManager.h"
#include "player/Rows.h"
#include "player/TableManager.h"

UserDMCharacterData DataManager::GetUserDMCharacter(int charCode) const {
    const auto* character = Rows::Find(m_GameData.DM.CHARACTER, &UserDMCharacterData::CHAR_CODE, charCode);
    // Returns a copy, and a default row for a character without progress, so the getters built on
    // it need no null check.
    return character ? *character : UserDMCharacterData{};
}

int DataManager::GetUserDMAffection(int charCode) const {
    return GetUserDMCharacter(charCode).QTY;
}

int DataManager::GetUserDMGroup(int charCode) const {
    return GetUserDMCharacter(charCode).GROUP;
}

int DataManager::GetUserDMOrder(int charCode) const {
    return GetUserDMCharacter(charCode).ORDER;
}

bool DataManager::GetIsUserDMSelected(int charCode, int selectIndex) const {
    // The copy is kept in a local variable because Find returns a pointer into its SELECT list.
    const UserDMCharacterData character = GetUserDMCharacter(charCode);
    return Rows::Find(character.SELECT, &UserDMSelectData::SELECT_INDEX, selectIndex) != nullptr;
}

bool DataManager::GetIsUserDMStory(int index) const {
    return Rows::Find(m_GameData.DM.STORY, &UserStoryData::INDEX, index) != nullptr;
}

bool DataManager::GetIsUserDMPurchase(int index) const {
    return Rows::Find(m_GameData.DM.PURCHASE, &UserDMPurchaseData::INDEX, index) != nullptr;
}

bool DataManager::GetIsUserLockDM(const DMStorySeqData& story) const {
    const UserDMCharacterData character = GetUserDMCharacter(story.GROUP.MAIN);
    // A character at GROUP 2 has stories of SUB 2 or lower unlocked and SUB 3 locked. An Ending
    // must also have exactly the character's current ORDER.
    return character.GROUP < story.GROUP.SUB ||
           (story.TYPE == DMStorySeqData::kTYPE::Ending && character.ORDER != story.ORDER);
}

bool DataManager::GetIsUserNewDM(int charCode) const {
    const TableManager& tables = TableManager::Instance();
    // A charCode of 0 asks about all the main characters at once; any other code asks about that
    // character only.
    if (charCode != 0)
        return IsChatWaiting(tables.GetCharCodeDMCharacter(charCode));
    // The table lists the main characters first, and only they light the badge.
    for (int position = 0; position < std::ssize(kCharacterCodes); ++position) {
        // A position past the end of the table gives null, which IsChatWaiting answers with false.
        if (IsChatWaiting(tables.GetIndexDMCharacter(position)))
            return true;
    }
    return false;
}

bool DataManager::IsChatWaiting(const DMCharacterData* character) const {
    if (!character || character->LOCK)
        return false;
    const TableManager& tables = TableManager::Instance();
    const int order = GetUserDMOrder(character->CHAR_CODE);
    // One story that passes every test is enough. At ORDER 3 a story of ORDER 2 is behind the
    // player and does not count, while one of ORDER 3 can, if it is unlocked, not purchased and
    // inside its daily window.
    return std::ranges::any_of(tables.GetCharCodeDMStorySeqList(character->CHAR_CODE), [&](const auto& story) {
        return !GetIsUserLockDM(story) && !GetIsUserDMPurchase(story.INDEX) && story.ORDER >= order &&
               tables.GetIsOpenTimeDM(story);
    });
}
