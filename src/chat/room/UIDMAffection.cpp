/*
 * Fills the bar with the character's affection as a fraction of its maximum, then pops the popup
 * after kTIME, which is one second.
 */
#include "chat/room/UIDMAffection.h"

#include "chat/DMAssets.h"
#include "player/DataManager.h"
#include "player/TableManager.h"

void UIDMAffection::UpdateUI(int charCode) {
    DMAssets::ShowPortrait(*m_SpriteOfCharacter, charCode);
    m_Slider->SetValue(Fraction(DataManager::Instance().GetUserDMAffection(charCode),
                                TableManager::Instance().GetCharCodeDMAffectionMax(charCode)));
    CallAfter(kTIME, [] { GameManager::Instance().Pop<UIDMAffection>(); });
}
