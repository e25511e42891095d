/*
 * Shows one costume in the wardrobe and decides what a tap means: an offer to buy it, putting it
 * on or taking it off. Ownership and what is worn are read from the player's data each time, and
 * the slot itself keeps only its row. Equipping is requested through the network manager, and the
 * mark on a slot changes when its state is next updated.
 */
#include "lobby/wardrobe/UIWardrobeSlot.h"

#include "framework/util/ExtensionManager.h"
#include "lobby/wardrobe/UICostumePopup.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"

namespace {

/// 0 takes it off.
void EquipAccessory(int code) {
    NetworkManager::Instance().ReqEquipAcc(code, [code] {
        // Stored before the notifications, because the figure and the slots read it back.
        DataManager::Instance().EquipAccCode() = code;
        GameManager& screens = GameManager::Instance();
        screens.Notify<UILobbyCharacter>(LobbyCharacterNotify::UpdateClothes);
        // Every slot, so that the accessory worn before loses its mark.
        screens.Notify<UIWardrobe>(WardrobeNotify::UpdateSlot);
    });
}

} // namespace

void UIWardrobeSlot::DisposeObject() {
    // Emptied before the pool gets the slot, so that it does not wait there with an old row.
    m_CostumeData = {};
    PoolManager::Instance().Push(*this);
}

void UIWardrobeSlot::UpdateUI(const CostumeTableData& row) {
    m_CostumeData = row;
    m_LabelOfItem->SetText(BundleText(row.ITEM_CODE));
    m_LabelOfPrice->SetText(ExtensionManager::ParseToCashFormat(row.PAY.QTY));
    m_SpriteOfItem->SetSpriteName("ITEM_" + std::to_string(row.ITEM_CODE));
    UpdateState();
    Show();
}

void UIWardrobeSlot::UpdateState() const {
    m_LabelOfObtained->Object().SetActive(IsObtained());
    m_RootOfPrice->SetActive(!IsObtained());

    DataManager& player = DataManager::Instance();
    const int code = m_CostumeData.ITEM_CODE;
    m_SpriteOfEquip->Object().SetActive(code == player.EquipClothesCode() || code == player.EquipAccCode());
}

bool UIWardrobeSlot::IsObtained() const {
    return DataManager::Instance().HasItem(m_CostumeData.ITEM_CODE, 1);
}

void UIWardrobeSlot::ActiveCostumePopup() const {
    if (auto* popup = GameManager::Instance().GetObject<UICostumePopup>())
        popup->UpdateUI(m_CostumeData);
}

void UIWardrobeSlot::OnBtnEquip() const {
    PlayConfirmSound();
    DataManager& player = DataManager::Instance();
    const int code = m_CostumeData.ITEM_CODE;
    if (!IsObtained()) {
        // Clothes that are worn without being owned are not offered for sale.
        if (code != player.EquipClothesCode())
            ActiveCostumePopup();
    } else if (m_CostumeData.ACCESSORY) {
        EquipAccessory(code == player.EquipAccCode() ? 0 : code);
    } else {
        // A tap on the worn clothes sends 0, as it does for an accessory.
        NetworkManager::Instance().ReqEquipClothes(code == player.EquipClothesCode() ? 0 : code);
    }
}
