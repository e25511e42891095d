/*
 * Fills a pooled character tab from its row and passes taps to the list through a callback. A
 * locked tab still takes taps, but answers with a toast.
 */
#include "chat/list/UIDMCharacterSlot.h"

#include "chat/DMAssets.h"

namespace {

constexpr int kTextLocked = 1000026;

} // namespace

void UIDMCharacterSlot::DisposeObject() {
    m_Callback = nullptr;
    PoolManager::Instance().Push(*this);
}

void UIDMCharacterSlot::UpdateUI(const DMCharacterData& row, std::function<void(int)> callback) {
    m_Data = row;
    m_Callback = std::move(callback);
    ShowSprite(*m_SpriteOfCharacter, DMAssets::kPORTRAIT_ATLAS, row.IMAGE_NAME);
    // Both colours are set, because a reused tab may still be dimmed.
    m_SpriteOfCharacter->SetColor(row.LOCK ? kLOCK_COLOR : kWhite);
    m_LabelOfName->SetText(BundleText(row.CHAR_CODE));
    m_RootOfLock->SetActive(row.LOCK);
    SetIsNew(false);
}

void UIDMCharacterSlot::OnTouchSlot() {
    if (m_Data.LOCK)
        ShowToast(kTextLocked);
    else
        Invoke(m_Callback, m_Data.CHAR_CODE);
}
