/*
 * Shows the characters as tabs and the chosen one's conversations as slots, both taken from pools.
 * UpdateUI builds the tabs, marks those with a new conversation and chooses one; the choice runs
 * UpdateDM, as a tap does, which rebuilds the slots and scrolls to the player's progress.
 * Notifications refresh locks, endings and marks on the slots and tabs that are already there.
 */
#include "chat/list/UIDMList.h"

#include "player/DataManager.h"
#include "player/Rows.h"
#include "player/TableManager.h"

void UIDMList::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    if (!DataManager::Instance().GetIsUserDMFinishedTutorial())
        GameManager::Instance().Push<UIDMTutorial>();
    // The pools must exist before UpdateUI takes tabs and slots from them.
    PoolManager::Instance().Create<UIDMCharacterSlot>();
    PoolManager::Instance().Create<UIDMSlot>();
    UpdateUI();
}

void UIDMList::DisposeObject() {
    PlayConfirmSound();
    // Tabs and slots hang under this screen's grids, so they are given back before the layer
    // itself is disposed of.
    GameManager::DisposeObjectList(m_ListOfCharacterSlot);
    GameManager::DisposeObjectList(m_ListOfDMSlot);
    Y8Layer::DisposeObject();
}

void UIDMList::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::UpdateLockSlot:
        UpdateLocks();
        UpdateEnding();
        break;
    case kNOTIFY::ResetScrollView: m_ScrollViewOfDM->ResetPosition(); break;
    case kNOTIFY::UpdateNewDM: UpdateNewDM(); break;
    }
}

void UIDMList::OnEscapeEvent() {
    GameManager::Instance().Pop<UIDMList>();
}

void UIDMList::UpdateUI() {
    // UpdateDM ignores the character it already shows; 0 makes it accept the next choice even if
    // that is the same one.
    m_CharCode = 0;
    UpdateCharacter();
    UpdateNewDM();
    UpdateActiveDM();
}

void UIDMList::UpdateCharacter() {
    GameManager::DisposeObjectList(m_ListOfCharacterSlot);
    const TableManager& tables = TableManager::Instance();
    for (int position = 0; position < tables.GetDMCharacterCount(); ++position) {
        if (auto* tab = PoolManager::Instance().Pop<UIDMCharacterSlot>(&m_GridOfCharacter->Object())) {
            tab->UpdateUI(*tables.GetIndexDMCharacter(position), Guarded([this](int code) { UpdateDM(code); }));
            tab->SetIsActive(false);
            tab->Show();
            m_ListOfCharacterSlot.emplace_back(tab);
        }
    }
    m_GridOfCharacter->Reposition();
}

void UIDMList::UpdateNewDM() const {
    for (const auto& tab : m_ListOfCharacterSlot)
        tab->SetIsNew(DataManager::Instance().GetIsUserNewDM(tab->CharCode()));
    // On opening there are no slots yet, so this matters for a later UpdateNewDM, when a new
    // conversation may have opened a slot on show.
    if (std::ranges::any_of(m_ListOfCharacterSlot, [](const auto& tab) { return tab->IsNew(); }))
        UpdateLocks();
}

void UIDMList::UpdateActiveDM() {
    const auto& tabs = m_ListOfCharacterSlot;
    // The first tab with a new conversation wins. Without one, the character with the highest
    // order is taken, and the first of equals: orders 2, 5, 5 choose the second tab. Without tabs
    // nothing is chosen.
    auto chosen = std::ranges::find_if(tabs, [](const auto& tab) { return tab->IsNew(); });
    if (chosen == tabs.end()) {
        chosen = std::ranges::max_element(
            tabs, {}, [](const auto& tab) { return DataManager::Instance().GetUserDMOrder(tab->CharCode()); });
    }
    if (chosen != tabs.end())
        UpdateDM((*chosen)->CharCode());
}

void UIDMList::UpdateDM(int charCode) {
    // The exchange stores the new code and compares the old one, so tapping the chosen tab neither
    // rebuilds the slots nor plays the sound.
    if (std::exchange(m_CharCode, charCode) == charCode)
        return;
    GameManager::DisposeObjectList(m_ListOfDMSlot);
    for (const auto& tab : m_ListOfCharacterSlot)
        tab->SetIsActive(tab->CharCode() == charCode);
    PlayConfirmSound();

    for (const DMStorySeqData& row : TableManager::Instance().GetCharCodeDMStorySeqList(charCode)) {
        if (auto* slot = PoolManager::Instance().Pop<UIDMSlot>(&m_GridOfDM->Object())) {
            slot->UpdateUI(row);
            m_ListOfDMSlot.emplace_back(slot);
        }
    }
    // The endings come before the scrolling, because they switch slots on or off and lay the grid
    // out again.
    UpdateEnding();
    ScrollToProgress();
}

void UIDMList::UpdateLocks() const {
    for (const auto& slot : m_ListOfDMSlot)
        slot->UpdateLock();
}

void UIDMList::UpdateEnding() const {
    const auto endings =
        Rows::FindAllIf(m_ListOfDMSlot, [](const auto& slot) { return slot->Type() == DMStorySeqData::kTYPE::Ending; });
    const auto earned = std::ranges::count_if(endings, [](const auto& slot) { return slot->ActiveEnding(); });
    // Of two endings, one earned shows only the first slot and two earned show only the last. With
    // none earned, or a single ending, the slots stay as they are.
    if (earned > 0 && endings.size() > 1) {
        endings.front()->Object().SetActive(earned == 1);
        endings.back()->Object().SetActive(earned > 1);
    }
    m_GridOfDM->Reposition();
}

void UIDMList::ScrollToProgress() const {
    constexpr float kNearlyTheEnd = 0.9F;
    const int order = DataManager::Instance().GetUserDMOrder(m_CharCode);
    const int last = static_cast<int>(m_ListOfDMSlot.size()) - 1;
    // With 11 slots last is 10: an order of 6 asks for 5 of 10, one slot back, while an order of
    // 10 asks for 10 of 10.
    const float progress = Fraction(order == last ? order : order - 1, last);
    // Past 0.9 the view goes to the very end, so 0.95 becomes 1.
    m_ScrollViewOfDM->SetScrollFraction(progress > kNearlyTheEnd ? 1 : progress);
}
