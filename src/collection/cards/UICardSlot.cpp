/*
 * Shows one owned card and opens its page on a tap. Only the index is kept: the new mark, level
 * and sort keys are looked up when needed, so calling a method again shows the current record.
 */
#include "collection/cards/UICardSlot.h"

#include "collection/cards/Cards.h"
#include "collection/cards/UICardInfo.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"

void UICardSlot::UpdateUI(const UserCardInfoData& card) {
    m_Index = card.INDEX;
    UpdateNew();
    UpdateImage();
    UpdateTitle();
    UpdateLevel();
    Show();
}

void UICardSlot::UpdateNew() const {
    m_RootOfNew->SetActive(!Cards::Owned(m_Index).IS_CHECK);
}

void UICardSlot::UpdateImage() const {
    Cards::ShowPicture(*m_TextureOfCard, m_Index, Cards::Cut::Thumbnail);
}

void UICardSlot::UpdateTitle() const {
    m_LabelOfTitle->SetText(BundleText(m_Index));
}

void UICardSlot::UpdateLevel() const {
    m_LabelOfLevel->SetText(std::to_string(Cards::Owned(m_Index).LEVEL));
}

void UICardSlot::SortLevel() const {
    // Subtracting from the highest level gives stronger cards smaller numbers: with a maximum of
    // 30, level 28 is named 2 and level 5 is named 25.
    Object().SetName(std::to_string(TableManager::Instance().GetAllCardMaxLevel() - Cards::Owned(m_Index).LEVEL));
}

void UICardSlot::SortRarity() const {
    // The name is the enum's own number, so the order of the rarities follows their values.
    Object().SetName(std::to_string(static_cast<int>(TableManager::Instance().GetCardRareity(m_Index))));
}

int UICardSlot::CharCode() const {
    return TableManager::Instance().GetCardCharacter(m_Index);
}

void UICardSlot::OnTouchSlot() {
    PlayConfirmSound();
    // The request goes out only while the card is unchecked. The page opens without waiting for
    // the reply, which then updates the mark.
    if (!Cards::Owned(m_Index).IS_CHECK)
        NetworkManager::Instance().ReqCardCheck(m_Index, [this] { UpdateNew(); });
    GameManager::Instance().Push<UICardInfo>([this](UICardInfo& detail) { detail.UpdateUI(Cards::Owned(m_Index)); });
}
