/*
 * Turns each keeper's affection into a share of what their ending asks for and hands it to the map
 * slots, which do the drawing.
 */
#include "lobby/map/UIMap.h"

#include "player/DataManager.h"
#include "services/analytics/AppEventManager.h"
#include "story/StoryManager.h"

void UIMap::UpdateUI() const {
    for (const Handle<UIMapSlot>& slot : m_ListOfBtn) {
        const int keeper = slot->GetCharCode();
        const DIRECTION_SEQ_DATA* ending =
            StoryManager::GetDirectionSeqData(StoryManager::GetEndingIndex(keeper, kEPISODE_TYPE::Ending));
        // Skipping keeps the division below away from zero and leaves that gauge as it was.
        if (!ending || ending->ENDING_VALUE <= 0)
            continue;
        // Affection is counted as an item under the keeper's own code: 30 against an ending value
        // of 40 gives 0.75.
        const int affection = DataManager::Instance().GetItemCount(keeper);
        slot->UpdateUI(static_cast<float>(affection) / static_cast<float>(ending->ENDING_VALUE));
    }
}

void UIMap::UpdateParticle() const {
    for (const Handle<UIMapSlot>& slot : m_ListOfBtn)
        slot->UpdateParticleRenderQueue();
}

void UIMap::OnBtnDiary() {
    PlayConfirmSound();
    GameManager::Instance().Push<UIDiary>();
    AppEventManager::Instance().AppEventButton(AppEventManager::kBUTTON::Diary);
}
