#pragma once

#include "framework/Screen.h"
#include "player/tables/CardRows.h"

/// Explains the cards over the list, a step for each tap, and hands out the first ones.
class UICardTutorial : public Y8Layer {
public:
    void Initialization() override;
    void DisposeObject() override;

    void OnTouchScreen();
    void OnTouchEvent();

private:
    /// Null after the last step.
    const CardTutorialData* GetCurrentTutorial() const;
    void UpdateTutorial();
    void UpdateIndex();
    static void FinishTutorial() { GameManager::Instance().Pop<UICardTutorial>(); }

    Handle<SceneObject> m_RootOfScript;
    Handle<Label> m_LabelOfScript;
    Handle<TextureView> m_TextureOfImage;
    /// It points up until it is turned.
    Handle<SceneObject> m_RootOfArrow;
    Handle<SceneObject> m_RootOfBtnEvent;
    std::vector<CardTutorialData> m_ListOfTutorialData;
    int m_Index = 0;

    DESCRIBE_COMPONENT(UICardTutorial, Y8Layer, m_RootOfScript, m_LabelOfScript, m_TextureOfImage, m_RootOfArrow,
                       m_RootOfBtnEvent, OnTouchScreen, OnTouchEvent)
};
