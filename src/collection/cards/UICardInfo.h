#pragma once

#include "collection/cards/UICardMaterialSlot.h"
#include "collection/cards/UICardStorySlot.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "player/records/UserRecords.h"

/// One card: its picture, its level, the materials that raise it, and its stories.
class UICardInfo : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override;
    /// The story player shows it again after a card story, which has then been read.
    void Show() override;
    void OnEscapeEvent() override { GameManager::Instance().Pop<UICardInfo>(); }

    void UpdateUI(const UserCardInfoData& card);
    /// Level, experience, materials and their button.
    void UpdateGrowth();

    void OnTouchImage();
    /// Feeds the card one of each material held, or as few as reach the next level.
    void OnTouchExpUp();
    void OnTouchMaxLevel();

private:
    void UpdateTitle() const;
    void UpdateImage() const;
    void UpdateStory();
    void UpdateStoryStatus() const;
    void UpdateLevel();
    void UpdateExp() const;
    void UpdateMaterial();
    void UpateBtnExpUp();

    Handle<TextureView> m_TextureOfCard;
    Handle<ScrollView> m_ScrollViewOfCardStroy;
    Handle<Grid> m_GridOfCardStory;
    Handle<Label> m_LabelOfTitle;
    Handle<Label> m_LabelOfCardLevel;
    Handle<Label> m_LabelOfCardLevelMax;
    Handle<ProgressBar> m_SliderOfCardExp;
    Handle<Label> m_LabelOfCardExp;
    Handle<Label> m_LabelOfCardExpMax;
    Handle<Grid> m_GridOfMaterial;
    Handle<Sprite> m_SpriteOfBtnExpUp;
    Handle<SceneObject> m_RootOfLevelMax;
    Handle<Sprite> m_SpriteOfLevelMaxCharacter;
    Handle<SceneObject> m_RootOfMaterial;
    std::vector<Handle<UICardStorySlot>> m_ListOfCardStorySlot;
    std::vector<Handle<UICardMaterialSlot>> m_ListOfCardMaterialSlot;
    int m_Index = 0;
    bool m_IsHaveMaterial = false;
    bool m_IsLevelMax = false;

    DESCRIBE_COMPONENT(UICardInfo, Y8Layer, m_TextureOfCard, m_ScrollViewOfCardStroy, m_GridOfCardStory, m_LabelOfTitle,
                       m_LabelOfCardLevel, m_LabelOfCardLevelMax, m_SliderOfCardExp, m_LabelOfCardExp,
                       m_LabelOfCardExpMax, m_GridOfMaterial, m_SpriteOfBtnExpUp, m_RootOfLevelMax,
                       m_SpriteOfLevelMaxCharacter, m_RootOfMaterial, OnTouchImage, OnTouchExpUp, OnTouchMaxLevel)
};
