/*
 * Shows one story of a card and starts it when two conditions hold: the card's level is high
 * enough and the earlier stories are read. GROUP.MAIN names the card and GROUP.SUB the story's
 * place in it. Both are compared with the player's current record, so the lock and the mark can be
 * renewed without filling the slot again.
 */
#include "collection/cards/UICardStorySlot.h"

#include "collection/cards/Cards.h"
#include "player/TableManager.h"
#include "story/StoryManager.h"

namespace {

constexpr int kTextLevelTooLow = 1100999;
constexpr int kTextReadInOrder = 1101012;

} // namespace

void UICardStorySlot::UpdateUI(const CardStorySeqData& row) {
    m_CardStorySeqData = row;
    m_LabelOfTitle->SetText(BundleText(row.INDEX));
    m_LabelOfLevel->SetText(std::to_string(row.IF));
    UpdateLock();
    UpdateActive();
    Show();
}

bool UICardStorySlot::IsLocked() const {
    // Reaching the level is enough: with IF at 5, level 4 is locked and level 5 is open.
    return Cards::Owned(m_CardStorySeqData.GROUP.MAIN).LEVEL < m_CardStorySeqData.IF;
}

void UICardStorySlot::UpdateLock() const {
    m_RootOfLockStory->SetActive(IsLocked());
    m_RootOfUnLockStory->SetActive(!IsLocked());
}

void UICardStorySlot::UpdateActive() const {
    const auto [card, order] = m_CardStorySeqData.GROUP;
    const int next = Cards::Owned(card).ORDER;
    // If ORDER is 3, stories 1 and 2 are read, 3 is next and 4 stays white. The table lookup can
    // also count a story as read when its place is not below ORDER, and it then loses the next
    // mark.
    const bool isRead =
        order < next || TableManager::Instance().GetLastCardStory(m_CardStorySeqData.INDEX, card, order);
    const bool isNext = !isRead && order == next;
    m_RootOfActive->SetActive(isNext);
    m_LabelOfTitle->SetColor(isRead ? kDEACTIVE_STORY_TITLE_COLOR : isNext ? kACTIVE_STORY_TITLE_COLOR : kWhite);
}

void UICardStorySlot::OnTouchStart() {
    // Level is tested first, so a story that fails both tests gives the level message and opens
    // the shop.
    if (IsLocked()) {
        Cards::Refuse(kTextLevelTooLow);
        Cards::OpenShop();
        return;
    }
    // Only later stories are refused; those already read pass and can be played again.
    if (Cards::Owned(m_CardStorySeqData.GROUP.MAIN).ORDER < m_CardStorySeqData.GROUP.SUB) {
        Cards::Refuse(kTextReadInOrder);
        return;
    }
    PlayConfirmSound();
    StoryManager::Instance().PrepareEpisode(kEPISODE_TYPE::Card);
    StoryManager::Instance().StartCard(m_CardStorySeqData);
}
