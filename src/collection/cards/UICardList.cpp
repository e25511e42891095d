/*
 * Fills two grids, one of character filters and one of owned cards, and keeps them in step with
 * the player's data. A filter only shows or hides slots, while sorting renames them and lets the
 * grid lay them out again. m_CharCode and m_SortStatus remember both choices, so they can be
 * applied again when notifications report raised levels or new cards.
 */
#include "collection/cards/UICardList.h"

#include "collection/cards/Cards.h"
#include "player/DataManager.h"
#include "player/Rows.h"
#include "player/TableManager.h"

using Constants::kNONE;

void UICardList::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    // The tutorial can hand out cards while the list is already open; its RefreshCard notification
    // then brings them in.
    if (!DataManager::Instance().GetIsUserFinishedCardTutorial())
        GameManager::Instance().Push<UICardTutorial>();
    // UpdateUI pops slots from both pools, so they must exist before it runs.
    PoolManager::Instance().Create<UICardCharacterSlot>();
    PoolManager::Instance().Create<UICardSlot>();
    UpdateUI();
}

void UICardList::DisposeObject() {
    PlayConfirmSound();
    // The Back key reaches the list through the tutorial, which must not stay behind over the lobby.
    GameManager::Instance().Pop<UICardTutorial>();
    GameManager::DisposeObjectList(m_ListOfCardCharacterSlot);
    GameManager::DisposeObjectList(m_ListOfCardSlot);
    Y8Layer::DisposeObject();
}

void UICardList::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::ResetScrollView: m_ScrollViewOfCard->ResetPosition(); break;
    case kNOTIFY::UpdateCard:
        for (const auto& slot : m_ListOfCardSlot)
            slot->UpdateLevel();
        // The new levels can change the order, so sorting follows the labels.
        UpdateSort();
        break;
    case kNOTIFY::RefreshCard: RefreshCard(); break;
    }
}

void UICardList::OnTouchAll() {
    PlayConfirmSound();
    UpdateCard(kNONE, true);
}

void UICardList::OnTouchLevel() {
    PlayConfirmSound();
    UpdateSortLevel();
}

void UICardList::OnTouchRarity() {
    PlayConfirmSound();
    UpdateSortRarity();
}

void UICardList::OnTouchPurchasePackage() {
    PlayConfirmSound();
    Cards::OpenShop();
}

void UICardList::UpdateUI() {
    UpdateCharacter();
    UpdateCard();
    UpdateSort();
}

void UICardList::UpdateCharacter() {
    const TableManager& tables = TableManager::Instance();
    for (int position = 0; position < tables.GetCardCharacterCount(); ++position) {
        if (auto* slot = PoolManager::Instance().Pop<UICardCharacterSlot>(&m_GridOfCharacter->Object())) {
            // The row is dereferenced without a check, so each position below the count must have
            // one.
            slot->UpdateUI(*tables.GetIndexCardCharacter(position),
                           Guarded([this](int charCode) { UpdateCard(charCode, true); }));
            m_ListOfCardCharacterSlot.emplace_back(slot);
        }
    }
    m_GridOfCharacter->Reposition();
}

void UICardList::UpdateCard() {
    for (const UserCardInfoData& card : DataManager::Instance().GetGameData().CARD.CARD_INFO)
        AddSlot(card);
}

void UICardList::AddSlot(const UserCardInfoData& card) {
    if (auto* slot = PoolManager::Instance().Pop<UICardSlot>(&m_GridOfCard->Object())) {
        slot->UpdateUI(card);
        m_ListOfCardSlot.emplace_back(slot);
    }
}

// A tap on the filter already in force does nothing. RefreshCard passes false to get past that
// test, because the same filter must still be applied to slots just added.
void UICardList::UpdateCard(int charCode, bool isButton) {
    if (isButton && charCode == m_CharCode)
        return;
    m_CharCode = charCode;
    PlayConfirmSound();

    m_RootOfActiveBtnAll->SetActive(charCode == kNONE);
    for (const auto& slot : m_ListOfCardCharacterSlot)
        slot->SetIsActive(slot->CharCode() == charCode);
    // Slots that are filtered out stay in the list and still receive sort keys, so another filter
    // can show them without rebuilding anything.
    for (const auto& slot : m_ListOfCardSlot)
        slot->Object().SetActive(charCode == kNONE || slot->CharCode() == charCode);
    UpdateSort();
}

void UICardList::RefreshCard() {
    for (const UserCardInfoData& card : DataManager::Instance().GetGameData().CARD.CARD_INFO) {
        // Matching by INDEX keeps a card that already has a slot from getting a second one.
        if (!Rows::FindIf(m_ListOfCardSlot, [&](const auto& slot) { return slot->Index() == card.INDEX; }))
            AddSlot(card);
    }
    // Zero means that no filter was chosen yet. Passed on as it is, it would be compared with
    // character codes and hide the cards, so it becomes kNONE, which shows them all.
    UpdateCard(m_CharCode == 0 ? kNONE : m_CharCode, false);
}

// Any status other than Rarity, None included, sorts by level.
void UICardList::UpdateSort() {
    if (m_SortStatus == kSORT_STATUS::Rarity)
        UpdateSortRarity();
    else
        UpdateSortLevel();
}

// The two sorts differ only in the slot method passed in. Every slot must have renamed itself
// before Reposition, which orders by those names; the view then returns to the start.
void UICardList::Sort(kSORT_STATUS status, void (UICardSlot::*takeSortKey)() const) {
    m_SortStatus = status;
    m_RootOfCheckLevel->SetActive(status == kSORT_STATUS::Level);
    m_RootOfCheckRarity->SetActive(status == kSORT_STATUS::Rarity);
    for (const auto& slot : m_ListOfCardSlot)
        std::invoke(takeSortKey, *slot);
    m_GridOfCard->Reposition();
    m_ScrollViewOfCard->ResetPosition();
}
