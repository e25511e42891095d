/*
 * Draws the page of the card held in m_Index and raises its level. UpdateUI stores the index
 * before anything else, since the update methods look up the record and table rows by it. Level
 * and experience are not kept here: they are read through Cards::Owned on each redraw, so the same
 * methods serve both the first drawing and the reply to a feeding request. The story and material
 * slots come from pools and go back before their lists are rebuilt and when the page closes.
 */
#include "collection/cards/UICardInfo.h"

#include "collection/cards/UICardIllust.h"
#include "player/NetworkManager.h"
#include "player/TableManager.h"

namespace {

constexpr int kTextHighestLevel = 1101000;
constexpr int kTextFed = 1101001;
constexpr int kTextNoMaterials = 1101002;

// The cast comes before the division, which would otherwise drop the fraction: 30 of 120 gives
// 0.25. A whole of zero or less gives 0 instead of dividing.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

} // namespace

void UICardInfo::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    // UpdateStory and UpdateMaterial pop slots from these pools, so both are created before the
    // page is filled.
    PoolManager::Instance().Create<UICardStorySlot>();
    PoolManager::Instance().Create<UICardMaterialSlot>();
}

void UICardInfo::DisposeObject() {
    PlayConfirmSound();
    GameManager::DisposeObjectList(m_ListOfCardStorySlot);
    GameManager::DisposeObjectList(m_ListOfCardMaterialSlot);
    // Feeding may have changed the level, so the list is told to rewrite its levels and sort
    // again.
    GameManager::Instance().Notify<UICardList>(CardListNotify::UpdateCard);
    Y8Layer::DisposeObject();
}

// The slots stay as they are and only their locks and marks are renewed, which leaves the scroll
// position alone.
void UICardInfo::Show() {
    Y8Layer::Show();
    UpdateStoryStatus();
}

void UICardInfo::UpdateUI(const UserCardInfoData& card) {
    m_Index = card.INDEX;
    UpdateTitle();
    UpdateImage();
    UpdateStory();
    UpdateGrowth();
}

void UICardInfo::OnTouchImage() {
    // Cards of rarity N have no full-screen view to open, so the tap ends here without a sound.
    if (TableManager::Instance().GetCardRareity(m_Index) == CardInfoData::kRAREITY::N)
        return;
    PlayConfirmSound();
    GameManager::Instance().Push<UICardIllust>([this](UICardIllust& illustration) { illustration.UpdateUI(m_Index); });
}

// Works out the result on a copy of the record, then sends the materials used with the new level
// and experience. Each slot with stock gives one unit worth one point. With 3 points of a needed 5
// and four kinds held, the second unit reaches 5: two materials are sent, the level rises by one,
// experience becomes 0 and the other two kinds are kept.
void UICardInfo::OnTouchExpUp() {
    if (!m_IsHaveMaterial) {
        Cards::Refuse(kTextNoMaterials);
        return;
    }
    PlayConfirmSound();

    UserCardInfoData card = Cards::Owned(m_Index);
    const int needed = TableManager::Instance().GetCardExpMax(m_Index, card.LEVEL);
    std::vector<ITEM_DATA> materials;
    for (const auto& slot : m_ListOfCardMaterialSlot) {
        if (slot->Qty() <= 0)
            continue;
        materials.push_back({slot->ItemCode(), 1});
        if (++card.EXP >= needed) {
            ++card.LEVEL;
            // Experience starts again from zero at each level, and the break stops further
            // materials from being spent.
            card.EXP = 0;
            break;
        }
    }
    // The page is redrawn only in the callback. A gained level can open stories, so their locks
    // are renewed along with the growth.
    NetworkManager::Instance().ReqCardExpUp(m_Index, materials, card.LEVEL, card.EXP, [this] {
        PlaySound(kSOUND_EFFECT::Purchase);
        ShowToast(kTextFed);
        UpdateGrowth();
        UpdateStoryStatus();
    });
}

void UICardInfo::OnTouchMaxLevel() {
    Cards::Refuse(kTextHighestLevel);
}

void UICardInfo::UpdateTitle() const {
    m_LabelOfTitle->SetText(BundleText(m_Index));
}

void UICardInfo::UpdateImage() const {
    Cards::ShowPicture(*m_TextureOfCard, m_Index, Cards::Cut::Detail);
}

void UICardInfo::UpdateStory() {
    GameManager::DisposeObjectList(m_ListOfCardStorySlot);
    for (const CardStorySeqData& story : TableManager::Instance().GetCardStorySeqList(m_Index)) {
        // A null from the pool skips that story, so the list can hold fewer slots than the table
        // has rows.
        if (auto* slot = PoolManager::Instance().Pop<UICardStorySlot>(&m_GridOfCardStory->Object())) {
            slot->UpdateUI(story);
            m_ListOfCardStorySlot.emplace_back(slot);
        }
    }
    m_GridOfCardStory->Reposition();

    // ORDER is the story to read next. If it is 3 and there are 6 slots, the view scrolls to 0.5;
    // at the first story, or when nothing can scroll, it goes back to the start.
    const int next = Cards::Owned(m_Index).ORDER;
    if (m_ScrollViewOfCardStroy->CanScroll() && next != 1)
        m_ScrollViewOfCardStroy->SetScrollFraction(Share(next, static_cast<int>(m_ListOfCardStorySlot.size())));
    else
        m_ScrollViewOfCardStroy->ResetPosition();
}

void UICardInfo::UpdateStoryStatus() const {
    for (const auto& slot : m_ListOfCardStorySlot) {
        slot->UpdateLock();
        slot->UpdateActive();
    }
}

// The order matters: UpdateLevel sets m_IsLevelMax, which the next two calls read, and
// UpateBtnExpUp checks the slots that UpdateMaterial has just built.
void UICardInfo::UpdateGrowth() {
    UpdateLevel();
    UpdateExp();
    UpdateMaterial();
    UpateBtnExpUp();
}

void UICardInfo::UpdateLevel() {
    const int level = Cards::Owned(m_Index).LEVEL;
    const int highest = TableManager::Instance().GetCardLevelMax(m_Index);
    m_LabelOfCardLevel->SetText(std::to_string(level));
    m_LabelOfCardLevelMax->SetText(std::to_string(highest));
    // A highest level of kNONE means that no limit was found, so the card never counts as fully
    // raised.
    m_IsLevelMax = highest != Constants::kNONE && level >= highest;
}

void UICardInfo::UpdateExp() const {
    const TableManager& tables = TableManager::Instance();
    m_RootOfLevelMax->SetActive(m_IsLevelMax);
    // At the highest level the character's portrait is set instead, and the experience labels and
    // slider keep their earlier values.
    if (m_IsLevelMax) {
        ShowSprite(*m_SpriteOfLevelMaxCharacter, "Portraits", Format("card_max_{0}", tables.GetCardCharacter(m_Index)));
        return;
    }
    const UserCardInfoData card = Cards::Owned(m_Index);
    const int needed = tables.GetCardExpMax(m_Index, card.LEVEL);
    m_LabelOfCardExp->SetText(std::to_string(card.EXP));
    m_LabelOfCardExpMax->SetText(std::to_string(needed));
    m_SliderOfCardExp->SetValue(Share(card.EXP, needed));
}

void UICardInfo::UpdateMaterial() {
    GameManager::DisposeObjectList(m_ListOfCardMaterialSlot);
    m_RootOfMaterial->SetActive(!m_IsLevelMax);
    const int level = Cards::Owned(m_Index).LEVEL;
    // Materials are looked up by level, so a level gained can change the set and the slots are
    // built anew.
    for (const ItemQtyData& material : TableManager::Instance().GetCardMaterialList(m_Index, level)) {
        if (auto* slot = PoolManager::Instance().Pop<UICardMaterialSlot>(&m_GridOfMaterial->Object())) {
            slot->UpdateUI(material.ITEM_CODE);
            m_ListOfCardMaterialSlot.emplace_back(slot);
        }
    }
    m_GridOfMaterial->Reposition();
}

void UICardInfo::UpateBtnExpUp() {
    // With no slots this is false, which selects the second sprite and makes OnTouchExpUp refuse.
    m_IsHaveMaterial = std::ranges::any_of(m_ListOfCardMaterialSlot, [](const auto& slot) { return slot->Qty() > 0; });
    m_SpriteOfBtnExpUp->SetSpriteName(m_IsHaveMaterial ? "BTN_1_1" : "BTN_1_2");
}
