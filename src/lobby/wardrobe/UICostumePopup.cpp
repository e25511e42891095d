/*
 * Shows one costume with its price and sends the purchase. Filling the popup copies the row, and
 * the button later works from that copy. A tap closes the popup unless rubies are short.
 */
#include "lobby/wardrobe/UICostumePopup.h"

#include "lobby/wardrobe/CostumeSprite.h"
#include "player/CharacterConstants.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "services/account/AchievementManager.h"

void UICostumePopup::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    Hide();
}

void UICostumePopup::OnEscapeEvent() {
    PlayCancelSound();
    Hide();
}

void UICostumePopup::UpdateUI(const CostumeTableData& row) {
    m_Data = row;
    const int code = row.ITEM_CODE;
    m_LabelName->SetText(BundleText(code));
    m_LabelDesc->SetText(CharacterConstants::GetItemDesc(code));
    m_SpritePayWay->Object().SetActive(true);
    m_LabelOfButton->SetText(std::to_string(row.PAY.QTY));

    const CharacterConstants& layout = CharacterConstants::Instance();
    // An accessory takes its place on the figure, with the model switched on below; clothes have a
    // position of their own.
    ShowCostume(*m_SpriteIcon, std::to_string(code),
                row.ACCESSORY ? layout.GetMainAccPos(code) : layout.GetMyClothesPos(code));
    m_RootOfModel->SetActive(row.ACCESSORY);
    Show();
}

void UICostumePopup::OnBtn() {
    PlayConfirmSound();
    DataManager& player = DataManager::Instance();
    // A lack of rubies leads to the shop, where the costume may have come in a package.
    if (player.HasItem(m_Data.ITEM_CODE, 1)) {
        OnEscapeEvent();
        return;
    }
    if (!player.HasRuby(m_Data.PAY.QTY, true))
        return;
    // The popup closes without waiting for the answer, so the callback tells only the achievements
    // and the wardrobe and needs nothing from this object.
    NetworkManager::Instance().ReqBuyCostume(m_Data, [] {
        AchievementManager::Instance().ReportProgress(kACHIEVEMENT::BuyClothes);
        GameManager::Instance().Notify<UIWardrobe>(WardrobeNotify::UpdateSlot);
    });
    OnEscapeEvent();
}
