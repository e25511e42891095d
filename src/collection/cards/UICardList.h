#pragma once

#include "collection/cards/UICardCharacterSlot.h"
#include "collection/cards/UICardSlot.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

/// Every card that the player owns, filtered by character and sorted by level or by rarity.
class UICardList : public Y8Layer {
public:
    using kNOTIFY = CardListNotify;
    enum class kSORT_STATUS { None, Level, Rarity };

    void Initialization() override;
    void DisposeObject() override;
    void Notify(const Notification& notification) override;
    void OnEscapeEvent() override { GameManager::Instance().Pop<UICardList>(); }

    void OnTouchAll();
    void OnTouchLevel();
    void OnTouchRarity();
    void OnTouchPurchasePackage();

private:
    void UpdateUI();
    void UpdateCharacter();
    void UpdateCard();
    void AddSlot(const UserCardInfoData& card);
    /// Shows one character's cards, or all for kNONE.
    void UpdateCard(int charCode, bool isButton);
    /// Adds the cards that have come since the list opened.
    void RefreshCard();
    void UpdateSort();
    void UpdateSortLevel() { Sort(kSORT_STATUS::Level, &UICardSlot::SortLevel); }
    void UpdateSortRarity() { Sort(kSORT_STATUS::Rarity, &UICardSlot::SortRarity); }
    void Sort(kSORT_STATUS status, void (UICardSlot::*takeSortKey)() const);

    Handle<Grid> m_GridOfCharacter;
    Handle<ScrollView> m_ScrollViewOfCard;
    Handle<Grid> m_GridOfCard;
    Handle<SceneObject> m_RootOfCheckLevel;
    Handle<SceneObject> m_RootOfCheckRarity;
    Handle<SceneObject> m_RootOfActiveBtnAll;
    std::vector<Handle<UICardCharacterSlot>> m_ListOfCardCharacterSlot;
    std::vector<Handle<UICardSlot>> m_ListOfCardSlot;
    /// The filter: 0 until one is applied.
    int m_CharCode = 0;
    kSORT_STATUS m_SortStatus = kSORT_STATUS::Level;

    DESCRIBE_COMPONENT(UICardList, Y8Layer, m_GridOfCharacter, m_ScrollViewOfCard, m_GridOfCard, m_RootOfCheckLevel,
                       m_RootOfCheckRarity, m_RootOfActiveBtnAll, OnTouchAll, OnTouchLevel, OnTouchRarity,
                       OnTouchPurchasePackage)
};
