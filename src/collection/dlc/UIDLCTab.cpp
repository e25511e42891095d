/*
 * Shows one story's tab and reports taps on it. The tab comes from a pool: UpdateUI fills it with
 * a row and a callback, and DisposeObject empties the row and hands it back. It does not light
 * itself on a tap; the owner does that through UpdateOnOff.
 */
#include "collection/dlc/UIDLCTab.h"

#include "framework/assets/SpriteManager.h"
#include "player/TableManager.h"

namespace {

constexpr int kTextNotOpenYet = 90030;

} // namespace

void UIDLCTab::DisposeObject() {
    m_Data = {};
    PoolManager::Instance().Push(*this);
}

void UIDLCTab::UpdateUI(const DLCTableData& row, std::function<void(UIDLCTab&)> callback) {
    m_Data = row;
    m_TouchCallback = std::move(callback);
    const int type = static_cast<int>(row.TYPE);
    SpriteManager::UpdateDLCTab(*m_SpriteOfEnableIcon, *m_SpriteOfDisableIcon, type, row.CHARACTER);
    SpriteManager::UpdateDLCType(*m_SpriteOfType, type);
    // A reused tab may still look selected, so each one starts switched off.
    UpdateOnOff(false);
    Show();
}

void UIDLCTab::UpdateOnOff(bool isOn) const {
    m_SpriteOfEnableIcon->Object().SetActive(isOn);
    m_SpriteOfDisableIcon->Object().SetActive(!isOn);
    m_SpriteOfType->Object().SetPosition(isOn ? kTYPE_X_POSITION_ON : kTYPE_X_POSITION_OFF);
}

void UIDLCTab::OnTouch() {
    PlayConfirmSound();
    // The opening time is tested on every tap, so a story can open while the screen is up.
    if (TableManager::IsOpenDLC(m_Data.OPEN_DT))
        Invoke(m_TouchCallback, *this);
    else
        ShowToast(kTextNotOpenYet);
}
